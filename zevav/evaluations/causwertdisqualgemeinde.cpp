/*
 * Runs the municipality evaluation in two variants told apart by foskil: the constructor picks
 * evaluation number, columns and settings by it, and auswerten the municipality list and the form
 * of the total. auswerten turns the settings into modes, fault filter, key pattern and columns,
 * packs table, years and a stage-to-key function into an STabellenlauf and leaves the building of
 * the rows to werte_tabelle_aus. Headings and formats refer to the same table, kTabelle, whose
 * columns have ids from ftabellenbasis upwards.
 */
#include "zevav/evaluations/causwertdisqualgemeinde.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/db/cidatabase.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/disqual_regional.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/registrierung_strom.h"

#include <set>

ORV_KLASSE_DEF(CAuswertDisqualGemeinde, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(24, CAuswertDisqualGemeinde)

using namespace disqual_regional;

namespace {

constexpr unsigned int kTabelle = e_t_vadro_gemeinden;

}  // namespace

CAuswertDisqualGemeinde::CAuswertDisqualGemeinde(QObject* parent, const CQString& name)
    : CAuswertDisqualGemeinde(parent, name, false)
{
}

// The public constructor arrives here with oskil false, the Oskil subclass with true. foskil is
// read later by auswerten and by the configuration methods, so each variant keeps its own stored
// configuration.
CAuswertDisqualGemeinde::CAuswertDisqualGemeinde(QObject* parent, const CQString& name, bool oskil)
    : CAuswertungen(parent, name), foskil(oskil)
{
    setze_aktuelle_auswertung(oskil ? 47 : METHODE);
    ftabellenbasis = TABELLENBASIS;
    erg_all = 0;
    ergall.clear();
    // Each pair is a column id and whether the column starts out active; the order here is the
    // order in ergall.
    static const std::vector<std::pair<int, bool>> spalten = {
        {1150, false}, {1142, true},  {1141, false}, {1143, false}, {1144, true},  {1145, true},
        {1146, true},  {1151, true},  {1147, false}, {1148, false}, {1149, false}, {1152, false},
        {407, false},  {408, false},  {56, true},    {57, true},    {58, true}};
    static const std::vector<std::pair<int, bool>> oskil_spalten = {
        {1150, false}, {1142, false}, {1141, true},  {1147, true}, {1145, true}, {1146, true}, {1153, false},
        {1154, false}, {407, false},  {408, false},  {56, true},   {57, true},   {58, true}};
    for (const auto& [id, aktiv] : oskil ? oskil_spalten : spalten) {
        ergall.append(Ergebnis(id, aktiv));
        ++erg_all;
    }
    fstatusbasis = STATUSBASIS;
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    // Number 145 is the identification by which auswerten finds this setting again.
    setze_auswahl_zwei(gib_einstellungs_text(145), !oskil, 145, 13, CQString(tr("nur Gemeinde")), CQString());
    setze_disqual_einstellungen(*this, oskil, !oskil);
    loesche_auswahl();
    // Variation 2 is the year, as auswerten tests it; variation 1 is added only without Oskil.
    setze_feste_variante(*this, 2);
    if (!oskil) setze_feste_variante(*this, 1);
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertDisqualGemeinde::~CAuswertDisqualGemeinde() = default;

CQString CAuswertDisqualGemeinde::gib_spaltenueberschrift_id(int32_t id) { return gib_regionale_ueberschrift(gib_aktuelle_auswertung(), id, kTabelle); }

int CAuswertDisqualGemeinde::gib_aktives_format(int i)
{
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return 0;
    const int id = erg_typ[i];
    // Below ftabellenbasis the id is a figure with decimals from the catalogue, from fstatusbasis
    // on the format is -1, and in between the id minus ftabellenbasis is the column number in
    // kTabelle.
    if (id < ftabellenbasis) return gib_wert_nachkommastellen(id);
    if (id >= fstatusbasis) return -1;
    switch (gib_tabellen_datentyp(kTabelle, static_cast<unsigned int>(id - ftabellenbasis))) {
    case 4: return 1;
    case 19:
    case 20:
    case 21: return -2;
    default: return -1;
    }
}

CQString CAuswertDisqualGemeinde::lese_konfiguration()
{
    return (foskil ? gib_sv_privat_auswertung_konfiguration_disqualgemeinde_oskilnetz()
                   : gib_sv_privat_auswertung_konfiguration_disqualgemeinde())
        .gib_qwert();
}

void CAuswertDisqualGemeinde::schreibe_konfiguration(CQString text)
{
    (foskil ? gib_sv_privat_auswertung_konfiguration_disqualgemeinde_oskilnetz()
            : gib_sv_privat_auswertung_konfiguration_disqualgemeinde())
        .setze_qwert(text);
}

void CAuswertDisqualGemeinde::fuelle_zeile() { fuelle_ergv_zeile(*this); }

bool CAuswertDisqualGemeinde::auswerten()
{
    fehlermeldungen.clear();
    SDisqualModi modi = lies_disqual_modi(*this);
    // The Oskil list knows no redistributors and no pseudo loads.
    if (foskil) modi.pseudolast = false;
    bool suche_aktiv = set_stoerungs_filter();
    // A municipality choice without a technical place filters nothing.
    if (!suchGemeinde.isEmpty() && gib_gemeinde_schluessel().isEmpty()) {
        // Deselects the municipality setting, rebuilds the filter without it and selects it again,
        // so that suche_aktiv leaves the choice out while the setting itself stays as it was.
        for (int i = 0; i < num_of_settings; ++i) {
            if (gib_filterkennung(i) != 145) continue;
            setze_filter_gewaehlt(i, false);
            suche_aktiv = set_stoerungs_filter();
            setze_filter_gewaehlt(i, true);
        }
    }
    // The total row is formed from the summed quantities, not by the table.
    setze_summiere(false);
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    bool jahr_variiert = false;
    for (int i = 0; i < num_of_variation; ++i)
        if (ist_variation_gewaehlt(i) && gib_variationskennung(i) == 2) jahr_variiert = true;
    baue_spalten();

    STabellenlauf lauf;
    const EListe liste = foskil ? EListe::oskil_gemeinden : EListe::gemeinden;
    lauf.liste = liste;
    lauf.tabelle = kTabelle;
    lauf.form = foskil ? ESummenform::oskil : ESummenform::gemeinde;
    lauf.nur_nummer = gib_gemeinde_schluessel();
    if (auswertejahr != 0) {
        lauf.jahre = {auswertejahr};
    } else {
        // Without a chosen year the years come from the table itself, each once and ascending:
        // rows of 2011, 2010 and 2011 give 2010 and 2011.
        std::set<int> jahre;
        for (const SRegionalsatz& s : gib_saetze(liste, 0)) jahre.insert(s.jahr);
        lauf.jahre.assign(jahre.begin(), jahre.end());
    }
    // Gives the table run the key that ties a stage to its municipality; a stage that is not a
    // CVersorgungsstufen yields an empty key.
    lauf.gib_stufenschluessel = [](const CStoerung&, const CVu_base& vu) {
        const auto* stufe = dynamic_cast<const CVersorgungsstufen*>(&vu);
        return stufe ? stufe->gib_gemeindeschluessel() : CQString();
    };
    return werte_tabelle_aus(*this, lauf, modi, suche_aktiv, jahr_variiert);
}
