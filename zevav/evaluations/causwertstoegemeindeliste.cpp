// The fault list per municipality: construction, headings, formats, rows,
// configuration, the row's fault and the actions on marked rows.
#include "zevav/evaluations/causwertstoegemeindeliste.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/regional_spalten.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/vdncodes.h"

ORV_KLASSE_DEF(CAuswertStoeGemeindeliste, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(39, CAuswertStoeGemeindeliste)

namespace {

constexpr int kSparteStrom = 0;
constexpr unsigned int kGemeindetabelle = e_t_vadro_gemeinden;

CQString ft(unsigned int id) { return gib_einstellungs_text(id); }

}  // namespace

// Public construction always runs under number 39. The protected constructor below takes the
// number as a parameter, so a derived list can reuse this code with its own headings and its own
// stored configuration.
CAuswertStoeGemeindeliste::CAuswertStoeGemeindeliste(QObject* parent, const CQString& name)
    : CAuswertStoeGemeindeliste(parent, name, METHODE)
{
}

CAuswertStoeGemeindeliste::CAuswertStoeGemeindeliste(QObject* parent, const CQString& name, int methode)
    : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(methode);
    // Must be set before baue_einstellungen runs, because the choice of values for entry 51
    // depends on it.
    fkundenversion = static_cast<int>(gib_ovmisc_kundenversion());
    // The description comes from the open database's structure if the table is described there,
    // otherwise from gib_db_tabelle. Both can leave the pointer null, and the headings then show
    // "?DB?" for municipality fields.
    if (CIDataBase::ist_tabelle_beschrieben(kGemeindetabelle)) {
        CIDataBase* db = gib_zevav_datenbank();
        CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
        if (struktur) fgemeindetabelle = struktur->gib_tabelle(kGemeindetabelle);
    }
    if (!fgemeindetabelle) fgemeindetabelle = gib_db_tabelle(kGemeindetabelle);
    fstoeliste = std::make_unique<CAuswertStoeliste>();

    std::vector<std::pair<int, bool>> angebot;
    for (const auto& s : gib_spaltenangebot()) angebot.emplace_back(s.first, s.second);
    stoe_gemeinsam::biete_spalten_an(*this, angebot);
    baue_einstellungen();
    loesche_zaehler();
    num_of_rows = 0;
}

CAuswertStoeGemeindeliste::~CAuswertStoeGemeindeliste() = default;

std::vector<std::pair<int32_t, bool>> CAuswertStoeGemeindeliste::gib_spaltenangebot()
{
    // The array order is the order in which the columns are offered. Every id here lies below
    // FELDBASIS, so no municipality field is offered by this list itself.
    static const int32_t ids[] = {
        414, 93,  84,  86,  95,  96,  97,  98,  462, 463, 464, 1142, 1141, 1143, 1144, 1145, 1146, 1151, 1147,
        1148, 1149, 1152, 99, 422, 319, 100, 101, 102, 103, 104, 259, 301, 164, 389, 109, 110, 111, 112, 113, 400,
        401, 114, 115, 302, 303, 124, 230, 406, 465, 466, 306, 307, 424, 117, 118, 425, 429, 310, 311, 427, 121,
        122, 428, 430, 362, 363, 411, 412, 125, 126, 127, 128, 129, 135, 136, 137, 138, 139, 140, 141, 142, 143,
        144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 337, 468, 174, 178, 258, 179, 180, 257, 405, 181, 183,
        184, 185, 188, 186, 451, 190, 317, 191, 318, 187, 195, 346, 206, 210, 211, 212, 231, 402, 214, 215, 216,
        218, 219, 220, 312, 221, 222, 314, 315, 388, 316, 403, 404, 338};
    // Only marks ids that also stand in the array above. An id added here alone would have no
    // effect, because the loop walks ids and merely looks it up in gezeigt.
    static const int32_t gezeigt[] = {1142, 1144, 1145, 1146, 1151, 230, 174, 206};
    std::vector<std::pair<int32_t, bool>> r;
    for (int32_t id : ids)
        r.emplace_back(id, std::find(std::begin(gezeigt), std::end(gezeigt), id) != std::end(gezeigt));
    // The check columns: scheme 0 always, 1 and 2 when listed.
    for (int schema : gib_plausiklassen())
        if (schema >= 0 && schema <= 2) r.emplace_back(PRUEFBASIS + schema, false);
    return r;
}

void CAuswertStoeGemeindeliste::baue_einstellungen()
{
    const bool oe = ist_oesterreich_variante();
    // Appends the texts of the given ids to the entry with this number. The entry has to be
    // created first, which is why each call follows the setze_auswahl_zwei with the same number.
    auto werte = [this](std::initializer_list<unsigned int> ids, int kennung) {
        for (unsigned int id : ids) fuege_filtereintrag_an(ft(id), kennung);
    };
    loesche_auswahl_zwei();
    setze_auswahl_zwei(ft(114), true, 114, 4, CQString(tr("nur")), CQString());
    werte({115}, 114);
    // Number 145 is the municipality choice. setze_jahr finds the entry by this number and
    // replaces its values, so the two places must stay in step.
    setze_auswahl_zwei(ft(145), true, 145, 13, CQString(tr("nur Gemeinde")), CQString());
    setze_auswahl_zwei(ft(17), false, 17, 4, CQString(), CQString());
    werte({18, 28, 118, 119, 120}, 17);
    setze_auswahl_zwei(ft(144), false, 144, 12, CQString(tr("nur Anlass")), CQString());
    setze_auswahl_zwei(ft(53), false, 53, 4, CQString(tr("nur")), CQString());
    werte({64, 65, 66, 54, 67, 68}, 53);
    setze_auswahl_zwei(ft(162), false, 162, 0, CQString(), CQString());
    // Only the label depends on the country variant. The entry keeps number 148 in both, so code
    // that asks for the setting needs no distinction.
    setze_auswahl_zwei(CQString(oe ? tr("OE") : tr("FNN")), true, 148, 5, CQString(tr("Disqual nach")),
                       CQString(tr("FNN: Qu, Hu nach FNN\n§ 52:Qu, Hu nach BNA, keine Berücksichtigung von "
                                   "Weiterverteilern, VU > 3 Min.\nQ-Element:Qu, Hu nach BNA, ohne Rückw., ohne "
                                   "HG, ohne Zählerwechsel, GVU mit 50%, keine Berücksichtigung von "
                                   "Weiterverteilern")));
    werte({149, 150}, 148);
    // Entry 15 borrows the heading and value texts of entry 53 but has its own number, prefix and
    // default, so the two are set independently of each other.
    setze_auswahl_zwei(ft(53), true, 15, 5, CQString(tr("Sum. Unterbr.")), CQString());
    werte({64, 65, 66, 54, 67, 68}, 15);
    setze_auswahl_zwei(ft(51), false, 51, 5, CQString(), CQString());
    werte({52, 143}, 51);
    // The three extra values are missing only in the Austrian variant with a customer version
    // other than 25. Austria with version 25 gets them, as does every non-Austrian variant.
    if (!oe || fkundenversion == 25) werte({155, 156, 157}, 51);
    setze_auswahl_zwei(ft(48), false, 48, 7, CQString(), CQString());
    // Search columns: the first names the entry, the fault number follows,
    // then every further searchable column this list offers.
    const std::vector<int> such = gib_suchspalten(0);
    const auto angebot = gib_spaltenangebot();
    // Keeps search columns out of the entry when this list has no such column. It compares ids
    // only and ignores whether the column is shown by default.
    auto angeboten = [&angebot](int id) {
        return std::any_of(angebot.begin(), angebot.end(), [id](const auto& a) { return a.first == id; });
    };
    // With no search columns, entry 47 is not created at all, and front() is never called on an
    // empty vector.
    if (!such.empty()) {
        setze_auswahl_zwei(gib_spalten_ueberschrift(such.front()), true, 47, 10, CQString(), CQString());
        // Column 90 is added without the test because it is not among the offered columns and
        // would be dropped. The loop skips it so that it does not appear twice. With search
        // columns 93, 90, 95, 7 the entry is named after 93 and lists 90 and 95; 7 is not offered.
        fuege_filtereintrag_an(gib_spalten_ueberschrift(90), 47);
        for (size_t i = 1; i < such.size(); ++i)
            if (such[i] != 90 && angeboten(such[i])) fuege_filtereintrag_an(gib_spalten_ueberschrift(such[i]), 47);
    }
    setze_auswahl_zwei(ft(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(ft(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(ft(46), false, 46, 9, CQString(), CQString());

    // The numbers used from here on are the variable ids that fuelle_zeile switches on through
    // var_typ. A variable or variation added here needs a case there.
    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(26), false, 26, 4, CQString(), CQString());
    // These three are variations of variable 26, just as 4 is a variation of 3 below. They share
    // one entry, and the chosen variation decides how fuelle_zeile writes the value.
    for (unsigned int id : {27u, 28u, 29u}) fuege_variationseintrag_an(gib_variablen_text(id), 26);
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(5), true, 5, 0, CQString(), CQString());
    markiere_variante(5);
    setze_auswahl(gib_variablen_text(3), true, 3, 2, CQString(), CQString());
    setze_variationswert(gib_variablen_text(4), true, 3);
    markiere_variante(3);
    setze_auswahl(gib_variablen_text(9), true, 9, 0, CQString(), CQString());
    markiere_variante(9);
}

void CAuswertStoeGemeindeliste::setze_jahr(unsigned int jahr)
{
    // The base class goes first, since the lookup below uses auswertejahr and not the argument.
    CAuswertungen::setze_jahr(jahr);
    QStringList werte;
    // Only the customer versions with municipality choices have any.
    if (!gib_auswahlwerte(13, auswertejahr, werte) || werte.isEmpty()) return;
    // The settings vectors run in parallel by index, and each is checked against its own size
    // before it is accessed. If the lookup above yields nothing, the loop is not reached and the
    // previous choices stay.
    for (int i = 0; i < num_of_settings && i < combo_settings_vector.size(); ++i) {
        if (gib_filterkennung(i) != 145) continue;
        combo_settings_vector[i] = werte;
        // A choice of another year gives way to the first of this year.
        if (i < buttname_settings_vector.size() && !werte.contains(buttname_settings_vector[i])) {
            const CQString erste = CQString(werte.first());
            // Both vectors receive the same text, so the button and the stored name cannot show
            // different municipalities. A choice that still exists in the new year is left alone.
            buttname_settings_vector[i] = erste;
            if (i < name_settings_vector.size()) name_settings_vector[i] = erste;
        }
    }
}

// ---- headings, formats ----

CQString CAuswertStoeGemeindeliste::gib_status_titel(int32_t id) const
{
    // The id minus 5001 is the scheme: 5002 gives scheme 1 and "EVU-Status". For any other scheme
    // the name stays empty and the heading is just "-Status".
    QString name;
    switch (id - PRUEFBASIS) {
    case 0: name = tr("FNN"); break;
    case 1: name = tr("EVU"); break;
    case 2: name = tr("Statistik"); break;
    default: break;
    }
    return CQString(name + QLatin1Char('-') + tr("Status"));
}

CQString CAuswertStoeGemeindeliste::gib_spaltenueberschrift_id(int32_t id)
{
    // Headings are resolved in steps. Ids below 500 come from the catalogue; above that, a heading
    // registered for this evaluation wins over the built-in one.
    if (id < FELDBASIS) return gib_katalogueberschrift(aktuelle_auswertung, id);
    const QString eigen = gib_spaltenueberschrift(kSparteStrom, aktuelle_auswertung, id);
    if (!eigen.isEmpty()) return CQString(eigen);
    // Has to come before the field lookup, because check columns also lie above FELDBASIS: 5001
    // would otherwise be read as municipality field 4501.
    if (id >= PRUEFBASIS) return gib_status_titel(id);
    if (!fgemeindetabelle) return CQString(QStringLiteral("?DB?"));
    return fgemeindetabelle->gib_gui_name(static_cast<unsigned int>(id - FELDBASIS));
}

CQString CAuswertStoeGemeindeliste::gib_aktive_ueberschrift(int i) { return gib_aktive_spaltenueberschrift(i); }

CQString CAuswertStoeGemeindeliste::gib_ergebnisueberschrift(int i) { return gib_ergebnisspaltenueberschrift(i); }

int CAuswertStoeGemeindeliste::gib_spaltenformat_id(int32_t id) const
{
    // Tested first for the same reason as in the headings: a check column id is also at least
    // FELDBASIS. A result of zero or more is a number of decimals; negative results mark columns
    // that ist_summierbar refuses to total.
    if (id >= PRUEFBASIS) return -1;
    if (id < FELDBASIS) return gib_wert_nachkommastellen(id);
    // For id 503 this asks for the data type of field 3. The type comes from the table number, so
    // it does not need fgemeindetabelle.
    switch (disqual_regional::gib_tabellen_datentyp(kGemeindetabelle, static_cast<unsigned int>(id - FELDBASIS))) {
    case 4: return 1;
    case 19:
    case 20:
    case 21: return -2;
    default: return -1;
    }
}

int CAuswertStoeGemeindeliste::gib_aktives_format(int i)
{
    // The check stands before the access to erg_typ, so an index without an active column yields 0
    // and no column id is read.
    if (!ist_aktive_spalte(i)) return 0;
    return gib_spaltenformat_id(erg_typ[i]);
}

bool CAuswertStoeGemeindeliste::ist_summierbar(int i)
{
    if (!ist_aktive_spalte(i)) return false;
    // The format test alone would not keep municipality fields out of the totals, since a field of
    // data type 4 has format 1. The comparison with FELDBASIS does that.
    const int32_t id = erg_typ[i];
    // Ids (the record id) are never totalled, nor are texts, dates, fields
    // and check columns.
    return id < FELDBASIS && id != 84 && gib_spaltenformat_id(id) >= 0 && ist_summenspalte_wert(id);
}

// ---- configuration ----

CQString CAuswertStoeGemeindeliste::lese_konfiguration()
{
    // Number 39 has its own stored configuration; any other number uses that of the stoepgliste.
    // schreibe_konfiguration makes the same distinction, and both must change together or a list
    // would load settings it did not save.
    return aktuelle_auswertung == METHODE ? gib_sv_privat_auswertung_konfiguration_stoegemeindeliste().gib_qwert()
                                          : gib_sv_privat_auswertung_konfiguration_stoepgliste().gib_qwert();
}

void CAuswertStoeGemeindeliste::schreibe_konfiguration(CQString text)
{
    if (aktuelle_auswertung == METHODE)
        gib_sv_privat_auswertung_konfiguration_stoegemeindeliste().setze_qwert(text);
    else
        gib_sv_privat_auswertung_konfiguration_stoepgliste().setze_qwert(text);
}

// ---- rows ----

void CAuswertStoeGemeindeliste::fuelle_zeile()
{
    // A row consists of the variable values in the order of var_typ, followed by the result cells
    // stored under the key. At the end of ergv the row stays empty.
    value_vector.clear();
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString(CQString::formatiere_zahl(static_cast<double>(k.seq), 0))); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        // Variables 3 and 4 write the same voltage group text; the difference between them does
        // not show up in this method.
        case 3:
        case 4: value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        case 5: value_vector.append(QString(k.netz_nr)); break;
        case 6: value_vector.append(QString(gib_netzart_bezeichnung(static_cast<ENetzart>(k.netzart)))); break;
        case 7:
            value_vector.append(QString(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(k.sternpunkt))));
            break;
        case 9: value_vector.append(QString(k.spar)); break;
        case 26:
        case 28:
        case 29: value_vector.append(static_cast<int>(k.stime)); break;
        // The month gets a two-digit number in front of its name, so 3 becomes "03_" plus the
        // name. Sorted as text, the months then keep calendar order, with "10_" after "09_".
        case 27: {
            const QString nummer = QStringLiteral("%1").arg(k.stime, 2, 10, QChar('0'));
            value_vector.append(
                QStringLiteral("%1_%2").arg(nummer, QString(gib_monatsname(static_cast<unsigned int>(k.stime)))));
            break;
        }
        // An unknown variable adds no value, so every following cell of the row would move one
        // column to the left.
        default: break;
        }
    }
    for (const QVariant& wert : ergv_it->second) value_vector.append(wert);
}

// ---- the row's fault and the actions ----

CStoerung* CAuswertStoeGemeindeliste::gib_stoerung_zur_zeile(int zeile)
{
    // The fault is found again from the row's own contents: network number, company, year and
    // fault number. A row without a fault number has no fault, and callers must expect null.
    SZeilenbezug bezug = lies_zeilenbezug(zeile, true, 9);
    if (bezug.nummer.isEmpty()) return nullptr;
    // In customer version 33 the number in the row can carry a suffix that has to go before the
    // search: "4711_AWE" is looked up as "4711".
    if (fkundenversion == 33) {
        for (const char* marke : {"_A", "_V", "_AWE", "_"}) {
            if (bezug.nummer.endsWith(QLatin1String(marke))) {
                bezug.nummer.chop(static_cast<int>(qstrlen(marke)));
                // At most one suffix is removed. Without the break, "12__A" would first become
                // "12_" and then lose its last underscore as well.
                break;
            }
        }
    }
    return finde_stoerung(bezug.netz_nr, bezug.evu, bezug.jahr, bezug.nummer);
}

void CAuswertStoeGemeindeliste::zeige_maske(int zeile)
{
    CStoerung* st = gib_stoerung_zur_zeile(zeile);
    // A row that leads to no loaded fault only gives the signal tone.
    if (!st) {
        signalton();
        return;
    }
    // The window is opened through a callback that may be unset; in that case nothing happens, not
    // even the tone.
    if (gib_stoeliste_anbindung().oeffne_stoerung) gib_stoeliste_anbindung().oeffne_stoerung(st);
}

// The qualified call bypasses virtual dispatch; an unqualified one would call this override again
// without end.
CQString CAuswertStoeGemeindeliste::gib_text_maske() { return CBasisAuswertungen::gib_text_maske(); }
CQString CAuswertStoeGemeindeliste::gib_tipp_maske() { return CBasisAuswertungen::gib_tipp_maske(); }

void CAuswertStoeGemeindeliste::loesche_zeile(int wert)
{
    // The shared routine handles the marked rows and gets the row lookup as a function. Deleting,
    // force majeure and the mask therefore all resolve a row to its fault in the same way,
    // including the suffix rule of version 33.
    loesche_markierte(wert, [this](int zeile) { return gib_stoerung_zur_zeile(zeile); });
}

CQString CAuswertStoeGemeindeliste::gib_text_loeschen() { return CQString(tr("Lösche markierte Störung(en)")); }
CQString CAuswertStoeGemeindeliste::gib_tipp_loeschen() { return gib_text_loeschen(); }

void CAuswertStoeGemeindeliste::setze_hoehere_gewalt(int wert)
{
    // The lambda captures this and can return null for a row, just as in loesche_zeile.
    setze_hg_markierte(wert, [this](int zeile) { return gib_stoerung_zur_zeile(zeile); });
}

CQString CAuswertStoeGemeindeliste::gib_text_hoehere_gewalt()
{
    return CQString(tr("Setzen Höhere Gewalt bei Störung(en)"));
}
CQString CAuswertStoeGemeindeliste::gib_tipp_hoehere_gewalt() { return gib_text_hoehere_gewalt(); }
