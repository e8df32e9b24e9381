/*
 * Offers the DISQUAL columns for customer centres and runs their evaluation. The constructor sets
 * up the offered columns, the settings and the fixed variables. auswerten then reads these
 * choices, builds the active columns and describes the job in an STabellenlauf, which
 * werte_tabelle_aus carries out. That order matters, because the run relies on the filter, the row
 * key and the columns prepared before it.
 */
#include "zevav/evaluations/causwertdisqualnc.h"

#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/db/cidatabase.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/disqual_regional.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"

ORV_KLASSE_DEF(CAuswertDisqualNC, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(37, CAuswertDisqualNC)

using namespace disqual_regional;

namespace {

constexpr unsigned int kTabelle = e_t_vadro_nc;

}  // namespace

CAuswertDisqualNC::CAuswertDisqualNC(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    ftabellenbasis = TABELLENBASIS;
    erg_all = 0;
    ergall.clear();
    const std::pair<int, bool> spalten[] = {{1334, true},  {1337, true},  {1338, true}, {1339, true}, {1340, true},
                                            {1341, true},  {1342, false}, {1343, false}, {1344, false},
                                            {1345, false}, {407, false},  {408, false}, {56, true},  {57, true},
                                            {58, true}};
    // erg_all is counted up with each append, so it matches the length of ergall.
    for (const auto& [id, aktiv] : spalten) {
        ergall.append(Ergebnis(id, aktiv));
        ++erg_all;
    }
    fstatusbasis = STATUSBASIS;
    baue_aktive_varianten();
    loesche_auswahl_zwei();
    setze_disqual_einstellungen(*this, false, true);
    loesche_auswahl();
    setze_feste_variante(*this, 2);
    setze_feste_variante(*this, 1);
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertDisqualNC::~CAuswertDisqualNC() = default;

CQString CAuswertDisqualNC::gib_spaltenueberschrift_id(int32_t id) { return gib_regionale_ueberschrift(METHODE, id, kTabelle); }

// The range of the id decides the format: below ftabellenbasis the catalogue's decimals apply,
// from fstatusbasis on the answer is -1, and in between the data type of the table field decides.
// With a base of 500, id 1334 asks for field 834.
int CAuswertDisqualNC::gib_aktives_format(int i)
{
    // Both the counter and the list length are checked, so a counter that runs ahead of the list
    // cannot cause a read past its end.
    if (i < 0 || i >= erg_col || i >= erg_typ.size()) return 0;
    const int id = erg_typ[i];
    if (id < ftabellenbasis) return gib_wert_nachkommastellen(id);
    if (id >= fstatusbasis) return -1;
    switch (gib_tabellen_datentyp(kTabelle, static_cast<unsigned int>(id - ftabellenbasis))) {
    case 4: return 3;
    case 5:
    case 6:
    case 8:
    case 17: return 0;
    case 19:
    case 20:
    case 21: return -2;
    default: return -1;
    }
}

CQString CAuswertDisqualNC::lese_konfiguration()
{
    return gib_sv_privat_auswertung_konfiguration_disqualnc().gib_qwert();
}

void CAuswertDisqualNC::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_disqualnc().setze_qwert(text);
}

void CAuswertDisqualNC::fuelle_zeile() { fuelle_ergv_zeile(*this); }

bool CAuswertDisqualNC::auswerten()
{
    fehlermeldungen.clear();
    const SDisqualModi modi = lies_disqual_modi(*this);
    const bool suche_aktiv = set_stoerungs_filter();
    // The total row is formed from the summed quantities, not by the table.
    setze_summiere(false);
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    // Variable 2 is the year; the run has to be told separately whether it was chosen as a
    // variable.
    bool jahr_variiert = false;
    for (int i = 0; i < num_of_variation; ++i)
        if (ist_variation_gewaehlt(i) && gib_variationskennung(i) == 2) jahr_variiert = true;
    baue_spalten();

    STabellenlauf lauf;
    lauf.liste = EListe::kundencenter;
    lauf.tabelle = kTabelle;
    lauf.form = ESummenform::kundencenter;
    lauf.jahre = {auswertejahr};
    lauf.zeilenjahr_aus_satz = false;
    // The key comes from the fault alone and the second argument is ignored, so all stages of one
    // fault go to the same customer centre.
    lauf.gib_stufenschluessel = [](const CStoerung& st, const CVu_base&) {
        return gib_servicetext(st.gib_vadroideinsatz());
    };
    return werte_tabelle_aus(*this, lauf, modi, suche_aktiv, jahr_variiert);
}
