// Column catalogue of the gas evaluations: headings, tags, types, sum flags
// and record kinds of the database columns, their text columns and the
// computed columns.
#include "gas/model/cgasmisc.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasmisc_text.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/core/nichtgesetzt.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"

#include <algorithm>
#include <iterator>

namespace {

// Answers what a column id of the gas evaluations is called, which type it has, whether it may be
// summed and which record kind it belongs to. An id is a database column, the text column of a
// code column, shifted by textspalten_versatz, or a computed column listed in the catalogue.
// Titles, tags and types of database columns come from the data description, asked table by table;
// computed columns are answered from the catalogue alone. Text columns share the id range above
// the offset with the catalogue, so the lookups separate them first.
struct SKatalogspalte {
    // Rows must stay in ascending order of this id, because finde_katalogspalte searches by
    // halving; a row out of place might not be found.
    unsigned id;
    const char* tag;
    const char* titel;
    // Follows the scale of gib_spaltentyp: 0 and above is numeric and may be summed, negative
    // values may not. Texts use -1, and the begin and end of an interruption use -2.
    int typ;
    int klasse;
};

// These let each catalogue row carry its record kind, which gib_spaltenklasse hands out unchanged.
constexpr int N = CGasmisc::klasse_netz;
constexpr int S = CGasmisc::klasse_stoerung;
constexpr int V = CGasmisc::klasse_vu;
constexpr int D = CGasmisc::klasse_statistik;

// The computed columns in id order. 878 and 879 have a second heading in
// the Austrian variants (see titel_katalog).
const SKatalogspalte katalog[] = {
    {821, "evaln_anzahl", QT_TRANSLATE_NOOP("CGasmisc", "Anzahl Netze"), 0, N},
    {822, "evaln_sanznb", QT_TRANSLATE_NOOP("CGasmisc", "Anz. Netzbetreiber"), 0, N},
    {823, "evaln_sanzahl", QT_TRANSLATE_NOOP("CGasmisc", "Anz. Störungen"), 0, N},
    {824, "evaln_svu", QT_TRANSLATE_NOOP("CGasmisc", "Anz. VU"), 0, N},
    {825, "evaln_sgvu", QT_TRANSLATE_NOOP("CGasmisc", "Anz. GVU"), 0, N},
    {826, "evaln_sfehler", QT_TRANSLATE_NOOP("CGasmisc", "Anz. Fehler Stö."), 0, N},
    {827, "evaln_nfehler", QT_TRANSLATE_NOOP("CGasmisc", "Anz. Fehler Netz"), 0, N},
    {828, "evall_nerrtxt", QT_TRANSLATE_NOOP("CGasmisc", "Fehlertext"), -1, N},
    {829, "evaln_summe_stromkreise", QT_TRANSLATE_NOOP("CGasmisc", "Summe Leitungen"), 1, N},
    {869, "evall_meldungstext", QT_TRANSLATE_NOOP("CGasmisc", "Meldungstext"), -1, S},
    {870, "evall_bemerkung", QT_TRANSLATE_NOOP("CGasmisc", "Bemerkung"), -1, S},
    {871, "evall_30minbemerkung", QT_TRANSLATE_NOOP("CGasmisc", "30 Min. Bemerkung"), -1, S},
    {872, "evall_anzsch", QT_TRANSLATE_NOOP("CGasmisc", "Anz. Schäden"), 0, S},
    {873, "evall_anzvu", QT_TRANSLATE_NOOP("CGasmisc", "Anz. VU"), 0, S},
    {874, "evall_vbeginn", QT_TRANSLATE_NOOP("CGasmisc", "VU Beginn"), -2, S},
    {875, "evall_vende", QT_TRANSLATE_NOOP("CGasmisc", "VU Ende"), -2, S},
    {876, "evall_vdauer", QT_TRANSLATE_NOOP("CGasmisc", "VU Dauer"), -1, S},
    {877, "evall_vdauerh", QT_TRANSLATE_NOOP("CGasmisc", "VU Dauer [h]"), 2, S},
    {878, "evall_vlv1", QT_TRANSLATE_NOOP("CGasmisc", "unterbr. LV KG. 1"), 0, S},
    {879, "evall_vlvmin1", QT_TRANSLATE_NOOP("CGasmisc", "unterbr. LVMin. KG. 1"), 2, S},
    {880, "evall_vleistung_nb", QT_TRANSLATE_NOOP("CGasmisc", "Unterbr. kWh/h von NB"), 0, S},
    {881, "evall_vleistungmin_nb", QT_TRANSLATE_NOOP("CGasmisc", "Ausgef. kWh/hMin von NB"), 3, S},
    {882, "evall_vleistung", QT_TRANSLATE_NOOP("CGasmisc", "Unterbr. kWh/h von LV"), 0, S},
    {883, "evall_serrtxt", QT_TRANSLATE_NOOP("CGasmisc", "Fehlertext"), -1, S},
    {884, "evald_sanzahl", QT_TRANSLATE_NOOP("CGasmisc", "Anzahl"), 0, D},
    {885, "evald_udauer", QT_TRANSLATE_NOOP("CGasmisc", "Tu [min]"), 2, D},
    {886, "evald_uhaefig", QT_TRANSLATE_NOOP("CGasmisc", "Hu [1/a]"), 4, D},
    {887, "evald_nverfueg", QT_TRANSLATE_NOOP("CGasmisc", "Qu [min/a]"), 4, D},
    {888, "evall_vudauer", QT_TRANSLATE_NOOP("CGasmisc", "VU Dauer"), -1, V},
    {889, "evall_vudauerh", QT_TRANSLATE_NOOP("CGasmisc", "VU Dauer [h]"), 2, V},
    {890, "evall_vleistungmin", QT_TRANSLATE_NOOP("CGasmisc", "Ausgef. kWh/hMin von LV"), 3, S},
    {891, "evall_mablaufkrit", QT_TRANSLATE_NOOP("CGasmisc", "Krit. Zeit [min]"), 0, S},
    {892, "evald_nanzahl", QT_TRANSLATE_NOOP("CGasmisc", "Anzahl Netze"), 0, D},
    {893, "evald_sanzd1", QT_TRANSLATE_NOOP("CGasmisc", "Anzahl KG1"), 4, D},
    {894, "evald_uhaefig_1", QT_TRANSLATE_NOOP("CGasmisc", "Hu [1/a]\nKG1"), 4, D},
    {895, "evald_nverfueg_1", QT_TRANSLATE_NOOP("CGasmisc", "Qu [min/a]\nKG1"), 4, D},
    {896, "evald_udauer_1", QT_TRANSLATE_NOOP("CGasmisc", "Tu [min]\nKG1"), 4, D},
    {897, "evald_sanzd2", QT_TRANSLATE_NOOP("CGasmisc", "Anzahl KG2"), 4, D},
    {898, "evald_uhaefig_2", QT_TRANSLATE_NOOP("CGasmisc", "Hu [1/a]\nKG2"), 4, D},
    {899, "evald_nverfueg_2", QT_TRANSLATE_NOOP("CGasmisc", "Qu [min/a]\nKG2"), 4, D},
    {900, "evald_udauer_2", QT_TRANSLATE_NOOP("CGasmisc", "Tu [min]\nKG2"), 4, D},
    {901, "evald_nsumku", QT_TRANSLATE_NOOP("CGasmisc", "Summe LV\n(Netz)"), 4, D},
    {902, "evald_nsumkapnach", QT_TRANSLATE_NOOP("CGasmisc", "Summe Kapa. nach.\n NB (Netz)"), 4, D},
    {903, "evald_nsumleist", QT_TRANSLATE_NOOP("CGasmisc", "Summe Leistung\n(Netz)"), 4, D},
    {904, "evald_ssumku", QT_TRANSLATE_NOOP("CGasmisc", "Summe LV\n(Störungen)"), 4, D},
    {905, "evald_ssumleist", QT_TRANSLATE_NOOP("CGasmisc", "Summe Leistung\n(Störungen)"), 4, D},
    {906, "evald_ssumkumin", QT_TRANSLATE_NOOP("CGasmisc", "Summe LVMin\n(Störungen)"), 4, D},
    {907, "evald_ssumleistmin", QT_TRANSLATE_NOOP("CGasmisc", "Summe Leistung+KapaMin\n(Störungen)"), 4, D},
    {908, "evall_evuname", QT_TRANSLATE_NOOP("CGasmisc", "Netzbetreibername"), -1, D},
    {909, "evall_meldung_wochentag", QT_TRANSLATE_NOOP("CGasmisc", "Meldungseingang\nWochentag"), -1, S},
    {910, "evall_eigentuemer", QT_TRANSLATE_NOOP("CGasmisc", "Eigentümer"), -1, S},
    {911, "evall_gemeindeschluessel", QT_TRANSLATE_NOOP("CGasmisc", "Gemeinde\n-schlüssel"), -1, S},
    {912, "evall_odorierung", QT_TRANSLATE_NOOP("CGasmisc", "Odorierung"), -1, S},
    {913, "evall_ist_plausi_dvgw", QT_TRANSLATE_NOOP("CGasmisc", "Prüfung\nDVGW"), -1, S},
    {914, "evall_ist_plausi_meldung", QT_TRANSLATE_NOOP("CGasmisc", "Prüfung\nMeldung"), -1, S},
    {915, "evall_ist_plausi_kunde", QT_TRANSLATE_NOOP("CGasmisc", "Prüfung\nEVU"), -1, S},
    {916, "evall_ist_plausi_statistik", QT_TRANSLATE_NOOP("CGasmisc", "Prüfung\nStatistik"), -1, S},
    {917, "evall_vdauermin", QT_TRANSLATE_NOOP("CGasmisc", "VU Dauer [min]"), 0, S},
    {918, "evall_vudauermin", QT_TRANSLATE_NOOP("CGasmisc", "VU Dauer [min]"), 0, V},
    {919, "evall_st_qu ", QT_TRANSLATE_NOOP("CGasmisc", "Qu [min/a]\nKG1+KG2"), 4, S},
    {920, "evall_st_hu1", QT_TRANSLATE_NOOP("CGasmisc", "Hu [1/a]\nKG1"), 4, S},
    {921, "evall_st_hu2", QT_TRANSLATE_NOOP("CGasmisc", "Hu [1/a]\nKG2"), 4, S},
    {922, "evall_st_hu ", QT_TRANSLATE_NOOP("CGasmisc", "Hu [1/a]\nKG1+KG2"), 4, S},
    {923, "evall_st_tu1", QT_TRANSLATE_NOOP("CGasmisc", "Tu [min]\nKG1"), 4, S},
    {924, "evall_st_tu2", QT_TRANSLATE_NOOP("CGasmisc", "Tu [min]\nKG2"), 4, S},
    {925, "evall_st_tu ", QT_TRANSLATE_NOOP("CGasmisc", "Tu [min]\nKG1+KG2"), 4, S},
    {926, "evall_st_qu1", QT_TRANSLATE_NOOP("CGasmisc", "Qu [min/a]\nKG1"), 4, S},
    {927, "evall_st_qu2", QT_TRANSLATE_NOOP("CGasmisc", "Qu [min/a]\nKG2"), 4, S},
    {928, "evall_st_gasgeruch", QT_TRANSLATE_NOOP("CGasmisc", "Meldung Gasgeruch"), -1, S},
};

// Returns the row for an id, or null when the catalogue has none.
const SKatalogspalte* finde_katalogspalte(unsigned id)
{
    const auto* ende = std::end(katalog);
    const auto* it = std::lower_bound(std::begin(katalog), ende, id,
                                      [](const SKatalogspalte& s, unsigned wert) { return s.id < wert; });
    // The search stops at the first row not below the id, which need not be the one wanted: 830
    // stops at 869, and 1000 reaches the end. Hence both tests, with the end test first because
    // the end must not be read.
    return it != ende && it->id == id ? it : nullptr;
}

// Only the heading depends on the variant; tag, type and record kind of 878 and 879 stay the same.
CQString titel_katalog(const SKatalogspalte& spalte)
{
    if (ist_oesterreich_variante()) {
        if (spalte.id == CGasmisc::evall_vlv1) return cgasmisc_tr("unterbr. LV");
        if (spalte.id == CGasmisc::evall_vlvmin1) return cgasmisc_tr("unterbr. LVMin.");
    }
    return cgasmisc_tr(spalte.titel);
}

// Code columns with a text column. 215 (event cause, catalogue
// "Ereignisursache") and 273 (building kind, catalogue "Gebaeudeart") are
// coded like the others, though the database layer does not count them as
// code columns; the fault lists show their texts in 1035 and 1093.
bool hat_textspalte(unsigned n)
{
    // Expects the id of the code column, without the offset. A column added here gets a text
    // column at once, with title, tag and record kind derived from the code column. Its shifted id
    // must not be one of the catalogue's, as text columns are tested first and would hide the
    // computed column.
    switch (n) {
    case e_gs_s_a: case e_gs_s_b: case e_gs_s_us: case e_gs_s_uo:
    case e_gs_s_ua: case e_gs_s_uav: case e_gs_s_uus: case e_gs_s_uar: case e_gs_s_urm: case e_gs_s_unw:
    case e_gs_s_mop: case e_gs_s_dn: case e_gs_s_material: case e_gs_s_bjahr:
    case e_gs_s_eursache: case e_gs_s_erstmeldung: case e_gs_s_leckage: case e_gs_s_bauteil:
    case e_gs_s_stoerort: case e_gs_s_komp_kunde_hausart:
    case e_go_s_so: case e_go_s_su: case e_go_s_druck:
        return true;
    case e_go_s_code2:
        // This column has a text column for one customer version only, so the meaning of its
        // shifted id depends on the running configuration.
        return gib_ovmisc_kundenversion() == 24;
    default:
        return false;
    }
}

// The database column behind an id that is no computed column: the code
// column of a text column, else the id itself.
unsigned db_spalte(unsigned spalten_id)
{
    // With the ids named above, 1035 leads back to 215, while 215 itself stays 215. A computed
    // column would pass through unchanged, so callers sort those out beforehand.
    return CGasmisc::ist_textspalte(spalten_id) ? spalten_id - CGasmisc::textspalten_versatz : spalten_id;
}

// Tests the range, not the presence of a row: an id in a catalogue gap, such as 830, also gives
// true. Callers therefore still have to deal with a failed search.
bool ist_katalog_bereich(unsigned spalten_id)
{
    return spalten_id > CGasmisc::textspalten_versatz && !CGasmisc::ist_textspalte(spalten_id);
}

// Null when there is no database access; the callers check for this and answer with their default.
const CDBDatenstruktur* gas_beschreibung()
{
    const CGasDatenbankZugriff* zugriff = gib_gas_datenbank_zugriff();
    return zugriff ? zugriff->gib_datenstruktur() : nullptr;
}

// Asks table after table in the description's order until one gives an
// answer other than fehlt; the last answer (start when there is no table).
template <typename FFrage>
QString frage_tabellen(const QString& start, const QString& fehlt, FFrage frage)
{
    // Stays as the answer when there is no description or none of its tables can be found.
    QString antwort = start;
    const CDBDatenstruktur* struktur = gas_beschreibung();
    if (!struktur) return antwort;
    for (unsigned tabelle : struktur->gib_tabellen()) {
        const CDBTabelle* t = struktur->finde_tabelle(tabelle);
        if (!t) continue;
        antwort = frage(*t);
        // The order of the tables matters: if two know the column, the earlier one wins and the
        // later is not asked.
        if (antwort != fehlt) return antwort;
    }
    return antwort;
}

}  // namespace

// The comparison must come first. For an id at or below the offset the unsigned subtraction would
// wrap around to a huge number.
bool CGasmisc::ist_textspalte(unsigned spalten_id)
{
    return spalten_id > textspalten_versatz && hat_textspalte(spalten_id - textspalten_versatz);
}

QString CGasmisc::gib_db_spaltentitel(int spalte)
{
    // One marker serves both as start value and as sign of a missing name, so the result is
    // "?gui?" whether the description or the column is absent.
    const QString fehlt = QStringLiteral("?gui?");
    return frage_tabellen(fehlt, fehlt, [&](const CDBTabelle& t) { return QString(t.gib_gui_name(spalte)); });
}

QString CGasmisc::gib_db_spaltentag(int spalte)
{
    return frage_tabellen(QStringLiteral("?gui?"), QStringLiteral("?tag?"),
                          [&](const CDBTabelle& t) { return QString(t.gib_tag(spalte)); });
}

// Walks the tables like frage_tabellen but has its own loop, since the answer is a number. A table
// without the column reports NICHT_GESETZT_U; the caller gets the signed NICHT_GESETZT if no table
// knows it.
int CGasmisc::gib_db_datentyp(int spalte)
{
    const CDBDatenstruktur* struktur = gas_beschreibung();
    if (!struktur) return NICHT_GESETZT;
    for (unsigned tabelle : struktur->gib_tabellen()) {
        const CDBTabelle* t = struktur->finde_tabelle(tabelle);
        if (!t) continue;
        const unsigned typ = t->gib_datentyp(static_cast<unsigned>(spalte));
        if (typ != NICHT_GESETZT_U) return static_cast<int>(typ);
    }
    return NICHT_GESETZT;
}

// Tries text column, catalogue and database in this order. The database comes last because it
// accepts any id and answers an unknown one with a marker.
CQString CGasmisc::gib_spaltentitel(unsigned spalten_id)
{
    // The heading is that of the code column with " TEXT" added, so 1035 reads like 215 plus this
    // suffix.
    if (ist_textspalte(spalten_id))
        return CQString(gib_db_spaltentitel(static_cast<int>(spalten_id - textspalten_versatz)) +
                        QStringLiteral(" TEXT"));
    if (const SKatalogspalte* spalte = finde_katalogspalte(spalten_id)) return titel_katalog(*spalte);
    return CQString(gib_db_spaltentitel(static_cast<int>(spalten_id)));
}

CQString CGasmisc::gib_spaltentag(unsigned spalten_id)
{
    // The tag shows how the id is composed: the tag of the code column, " + " and the offset as a
    // number.
    if (ist_textspalte(spalten_id))
        return CQString(gib_db_spaltentag(static_cast<int>(spalten_id - textspalten_versatz)) +
                        QStringLiteral(" + %1").arg(static_cast<unsigned>(textspalten_versatz)));
    if (const SKatalogspalte* spalte = finde_katalogspalte(spalten_id)) return CQString(spalte->tag);
    return CQString(gib_db_spaltentag(static_cast<int>(spalten_id)));
}

// An id without a row gives 0, which cannot be told apart from a column whose type is 0.
int CGasmisc::gib_katalog_spaltentyp(unsigned spalten_id)
{
    const SKatalogspalte* spalte = finde_katalogspalte(spalten_id);
    return spalte ? spalte->typ : 0;
}

// Reduces catalogue types and database types to one scale, on which ist_summierbar relies.
int CGasmisc::gib_spaltentyp(unsigned spalten_id)
{
    // Computed columns must leave here, because the data description is only asked about database
    // columns.
    if (ist_katalog_bereich(spalten_id)) return gib_katalog_spaltentyp(spalten_id);
    const unsigned n = db_spalte(spalten_id);
    // Status and capture scheme are shown as texts.
    if (n == e_gn_i_pstatus || n == e_gn_i_schema) return -1;
    // Type numbers of the data description are translated to the scale used in the catalogue. A
    // column that no table knows comes back as NICHT_GESETZT and is treated as text by the default
    // case.
    switch (gib_db_datentyp(static_cast<int>(n))) {
    case 4: return 3;    // d
    case 8: return 0;    // i
    case 21: return -2;  // v
    default: return -1;
    }
}

bool CGasmisc::ist_summierbar(unsigned spalten_id)
{
    // Refused before the type is asked, since a numeric type alone would let them through:
    // evaln_sanznb has type 0 in the catalogue.
    if (spalten_id == e_gn_r_id || spalten_id == e_gn_d_nenndruck || spalten_id == evaln_sanznb) return false;
    return gib_spaltentyp(spalten_id) >= 0;
}

// Computed columns take the record kind from their row, the others from the number range of their
// database column.
int CGasmisc::gib_spaltenklasse(int spalten_id)
{
    // The signed comparison comes first so that a negative id is not cast to a huge unsigned one
    // and taken for a computed column. An id in the range but without a row counts as statistics.
    if (spalten_id > static_cast<int>(textspalten_versatz) && ist_katalog_bereich(static_cast<unsigned>(spalten_id))) {
        const SKatalogspalte* spalte = finde_katalogspalte(static_cast<unsigned>(spalten_id));
        return spalte ? spalte->klasse : klasse_statistik;
    }
    // Computed columns are already gone, so an id above the offset is a text column here and takes
    // the kind of its code column: 1035 becomes 215 and thus klasse_stoerung.
    const int n = spalten_id > static_cast<int>(textspalten_versatz)
                      ? static_cast<int>(db_spalte(static_cast<unsigned>(spalten_id)))
                      : spalten_id;
    // The upper limits are exclusive, so 100 already belongs to the faults. Each record id column
    // is also tested by name, which classifies it correctly even if its number lies outside the
    // range. Numbers between the ranges, such as 390 to 701, are unknown unless they are one of
    // these id columns.
    if (n == e_gn_r_id || (n >= 20 && n < 100)) return klasse_netz;
    if (n == e_gs_r_id || (n >= 100 && n < 300)) return klasse_stoerung;
    if (n == e_go_r_id || (n >= 300 && n < 340)) return klasse_schaeden;
    if (n == e_gv_r_id || (n >= 340 && n < 390)) return klasse_vu;
    if (n == e_gno_r_id || (n >= 702 && n < 820)) return klasse_odorierung;
    return klasse_unbekannt;
}

CQString CGasmisc::gib_text_spaltenklasse(int spalten_id)
{
    // Statistics columns have no case of their own and read "?klasse", just like unknown ones, so
    // the text does not separate the two; gib_spaltenklasse does.
    switch (gib_spaltenklasse(spalten_id)) {
    case klasse_netz: return cgasmisc_tr("Netz");
    case klasse_stoerung: return cgasmisc_tr("Störung");
    case klasse_schaeden: return cgasmisc_tr("Schäden");
    case klasse_vu: return cgasmisc_tr("VU");
    case klasse_odorierung: return cgasmisc_tr("Odorierung");
    default: return CQString("?klasse");
    }
}
