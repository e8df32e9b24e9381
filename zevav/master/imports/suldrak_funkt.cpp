/*
 * Translates the logical identifiers of the control-system database into numbers, and the numbers
 * into physical table and column names. Reading the description file fills one process-wide set of
 * tables, and the gib_ lookups then answer from it. The file has to be read first: until then the
 * lookups return their substitutes, such as "unknown_tab", "unknown_col" or KEINE. Names from the
 * file and the schema setting end up in SQL text as they are, which is why both are checked
 * against a fixed pattern before use.
 */
#include "zevav/master/imports/suldrak_funkt.h"

#include "zevav/model/registrierung_strom.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/db/sqlname.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <exception>

ORV_KLASSE_DEF(CSULDRAK_funkt, CObjekt)

namespace {

// Longest description line read; a longer one is passed over and reported.
constexpr int HOECHSTE_ZEILENLAENGE = 4096;

// The free functions here use the class name as translation context, so their texts sit in the
// same group of the catalogue as those of the class.
QString tr(const char* text) { return QCoreApplication::translate("CSULDRAK_funkt", text); }

// Built on first use and then kept; every lookup and the reader work on this one object.
CSULDRAK_funkt::SBeschreibung& beschreibung()
{
    static CSULDRAK_funkt::SBeschreibung b;
    return b;
}

// The numbers are a contract: the transfer code asks for columns by bare number, for example 6 for
// the fault number column, so renumbering an entry here silently changes its SQL. Tables have 0,
// 10 and 30, and their columns follow in the same block.
const std::map<QString, unsigned int>& kennungen()
{
    static const std::map<QString, unsigned int> k = {
        {"e_t_suldrak_steuerdaten", 0},
        {"e_d_i_suldrak_steuerdaten_rec_num", 1},
        {"e_d_s_suldrak_steuerdaten_netz", 2},
        {"e_d_s_suldrak_steuerdaten_beschreibung", 3},
        {"e_d_s_suldrak_steuerdaten_bearbeiter", 4},
        {"e_d_s_suldrak_steuerdaten_status", 5},
        {"e_d_s_suldrak_steuerdaten_ux_ds_nr", 6},
        {"e_d_s_suldrak_steuerdaten_ux_err_msg", 7},
        {"e_t_suldrak_datensatz", 10},
        {"e_d_i_suldrak_datensatz_rec_num", 11},
        {"e_d_s_suldrak_datensatz_netz", 12},
        {"e_d_s_suldrak_datensatz_bearbeiter", 13},
        {"e_d_i_suldrak_datensatz_jahr", 14},
        {"e_d_s_suldrak_datensatz_tst_kennung", 15},
        {"e_d_s_suldrak_datensatz_tst_name", 16},
        {"e_d_s_suldrak_datensatz_uw_name", 17},
        {"e_d_s_suldrak_datensatz_uw_abzw", 18},
        {"e_d_s_suldrak_datensatz_ltg_kennung", 19},
        {"e_d_s_suldrak_datensatz_ns_abzw_name", 20},
        {"e_d_v_suldrak_datensatz_sto_begin", 21},
        {"e_d_s_suldrak_datensatz_bemerkung1", 22},
        {"e_d_s_suldrak_datensatz_bemerkung2", 23},
        {"e_d_i_suldrak_datensatz_id", 24},
        {"e_d_s_suldrak_datensatz_sto_anlass", 25},
        {"e_t_suldrak_vstufen", 30},
        {"e_d_v_suldrak_vstufen_vs_begin", 31},
        {"e_d_v_suldrak_vstufen_vs_ende", 32},
        {"e_d_d_suldrak_vstufen_vs_nommva", 33},
        {"e_d_i_suldrak_vstufen_vs_ausfalltrst", 34},
        {"e_d_i_suldrak_vstufen_vs_ausfallkd", 35},
        {"e_d_d_suldrak_vstufen_vs_ausfallp", 36},
        {"e_d_d_suldrak_vstufen_vs_ausfallw", 37},
        {"e_d_i_suldrak_vstufen_dsid", 38},
        {"e_d_d_suldrak_vstufen_vs_ausfalle", 39},
        {"e_d_i_suldrak_vstufen_vs_regkl_stadt", 40},
        {"e_d_i_suldrak_vstufen_vs_regkl_inter", 41},
        {"e_d_i_suldrak_vstufen_vs_regkl_land", 42},
        {"e_d_i_suldrak_vstufen_vs_evgr_lpz", 43},
        {"e_d_i_suldrak_vstufen_vs_evgr_haushalt", 44},
        {"e_d_i_suldrak_vstufen_vs_evgr_gewerbe", 45},
        {"e_d_i_suldrak_vstufen_vs_evgr_landwirt", 46},
        {"e_d_i_suldrak_vstufen_vs_evgr_sonstige", 47},
    };
    return k;
}

// A schema setting is put before the table name as it is: empty, or
// dotted names with an optional trailing point.
bool ist_schemaname(const QString& schema)
{
    // The anchors \A and \z cover the whole text, including a trailing line break that $ would let
    // pass. "abc.def." and "abc" match, as does an empty text because the outer group is optional;
    // "a..b" and "1abc" do not.
    static const QRegularExpression muster(
        QStringLiteral("\\A([A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)*\\.?)?\\z"));
    return muster.match(schema).hasMatch();
}

void fehler(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }

// One description line into the tables; a bad one is logged.
void lies_zeile(CSULDRAK_funkt::SBeschreibung& b, const CQIOZeileExcel& felder, int zeile, const QString& pfad)
{
    const auto feld = [&felder](int i) { return felder.gib_element(static_cast<unsigned>(i)); };
    const int anzahl = felder.gib_anzahl();
    const QString ort = QStringLiteral(" [%1]").arg(pfad);
    const CQString tabellenkennung = feld(0);
    const unsigned int tabelle = CSULDRAK_funkt::gib_tagnummer(tabellenkennung);
    if (tabelle == CSULDRAK_funkt::KEINE) {
        fehler(tr("Unbekannter Tag '%1' (Zeile %2)").arg(tabellenkennung).arg(zeile) + ort);
        return;
    }
    // Stored before the field count is checked, so even a line rejected as too short leaves its
    // table identifier known.
    b.fkennungen[tabelle] = tabellenkennung;
    // Fields 0 to 4 are mandatory. Field 5 (physical column name), 6 (additional name) and 7
    // (additional number) may be absent and are guarded by their own count checks below.
    if (anzahl < 5) {
        fehler(tr("Zeile %1: falsches Format").arg(zeile) + ort);
        return;
    }
    const CQString tabellenname = feld(1);
    const CQString spaltenkennung = feld(2);
    const unsigned int spalte = CSULDRAK_funkt::gib_tagnummer(spaltenkennung);
    const CQString spaltenname = anzahl > 5 ? feld(5) : CQString();
    // Names go into SQL text: only plain identifiers are taken.
    for (const CQString& name : {tabellenname, spaltenname}) {
        // An empty name is allowed here and simply stores nothing later; only a non-empty one that
        // is no plain identifier rejects the line.
        if (name.isEmpty() || ist_sql_name(name)) continue;
        fehler(tr("Zeile %1: ungültiger Name '%2'").arg(zeile).arg(name) + ort);
        return;
    }
    // Done before the column check, so a line with an unknown column still names its table. When
    // several lines name the same table, the last one wins.
    if (!tabellenname.isEmpty()) b.ftabellennamen[tabelle] = tabellenname;
    if (spalte == CSULDRAK_funkt::KEINE) {
        fehler(tr("Unbekannter Tag '%1' (Zeile %2)").arg(spaltenkennung).arg(zeile) + ort);
        return;
    }
    b.fspalten.insert(spalte);
    b.fkennungen[spalte] = spaltenkennung;
    const CQString typ = feld(3);
    // An unknown type letter does not reject the line: the column is stored with type KEINE and
    // enters none of the three type sets.
    b.fspaltentypen[spalte] = CSULDRAK_funkt::gib_typnummer(typ);
    if (typ == QLatin1String("d")) b.fdoublespalten.insert(spalte);
    if (typ == QLatin1String("i")) b.fintspalten.insert(spalte);
    if (typ == QLatin1String("s")) b.fstringspalten.insert(spalte);
    // A column gets its table only together with a physical name, so gib_tabelle_der_spalte
    // returns KEINE for a column that exists in the file without one.
    if (anzahl > 5 && !spaltenname.isEmpty()) {
        b.fspaltentabelle[spalte] = tabelle;
        b.fspaltennamen[spalte] = spaltenname;
    }
    if (anzahl > 6 && !feld(6).isEmpty()) b.fzusatznamen[spalte] = feld(6);
    if (anzahl > 7) {
        bool ok = false;
        const int wert = QString(feld(7)).toInt(&ok, 10);
        // Only a complete decimal number is kept: "12" stores 12, while "12a" stores nothing and
        // gib_zusatzwert then returns 0.
        if (ok) b.fzusatzwerte[spalte] = wert;
    }
}

}  // namespace

bool CSULDRAK_funkt::lese_datenbeschreibung()
{
    return lese_datenbeschreibung(CQString(gib_kunden_dir(true).absoluteFilePath(QStringLiteral("nls_data.inf"))));
}

bool CSULDRAK_funkt::lese_datenbeschreibung(const CQString& pfad)
{
    // The separator is set on the class, not on the object felder, and has to be in place before
    // the first line is split.
    CQIOZeileExcel::setze_trennzeichen(';');
    SBeschreibung& b = beschreibung();
    // Cleared before the file is opened, so a second read never mixes with the first. If opening
    // fails, the tables stay empty; if reading stops midway, the lines taken so far remain.
    b = SBeschreibung();
    try {
        CQIODatei datei(pfad);
        // The exception is caught at the end of this same method, which reports it and returns
        // false.
        if (!datei.oeffne(true, false, true, false, false))
            throw CFehler(E_FATALER_FEHLER, klassen_id(), "lese_datenbeschreibung",
                          tr("Konnte %1 nicht zum Lesen öffnen").arg(pfad).toStdString());
        CQString zeile;
        int zaehler = 0;
        int zu_lang = 0;
        CQIOZeileExcel felder;
        // zaehler supplies the line number for the log messages, and zu_lang collects the overlong
        // lines that were passed over; they are reported once, as a total, after the loop.
        while (datei.lese_zeile(zeile, zaehler, true, HOECHSTE_ZEILENLAENGE, zu_lang)) {
            const CQString text(QString(zeile).trimmed());
            if (text.isEmpty()) continue;
            felder.lese_zeile(text, true);
            lies_zeile(b, felder, zaehler, pfad);
        }
        datei.schliesse();
        if (zu_lang > 0)
            fehler(tr("%1 Zeile(n) mit mehr als %2 Zeichen überlesen").arg(zu_lang).arg(HOECHSTE_ZEILENLAENGE)
                   + QStringLiteral(" [%1]").arg(pfad));
        return true;
    } catch (CFehlerBasis& f) {
        f.melde(true);
        return false;
    } catch (...) {
        return false;
    }
}

unsigned int CSULDRAK_funkt::gib_tagnummer(const CQString& kennung)
{
    // The comparison is exact, including upper and lower case. KEINE lies far above all numbers in
    // the table, so it cannot be mistaken for one.
    const auto it = kennungen().find(kennung);
    return it == kennungen().end() ? KEINE : it->second;
}

unsigned int CSULDRAK_funkt::gib_typnummer(const CQString& buchstabe)
{
    static const std::map<QString, unsigned int> typen = {
        {"b", 1}, {"d", 4}, {"e", 5}, {"g", 6}, {"i", 8}, {"l", 11},
        {"r", 17}, {"s", 18}, {"t", 19}, {"u", 20}, {"v", 21}, {"x", 22},
    };
    const auto it = typen.find(buchstabe);
    return it == typen.end() ? KEINE : it->second;
}

CQString CSULDRAK_funkt::gib_tabellenname(unsigned int tabelle)
{
    const auto it = beschreibung().ftabellennamen.find(tabelle);
    if (it == beschreibung().ftabellennamen.end()) return CQString("unknown_tab");
    const QString schema = QString::fromStdString(gib_sv_nls_database_db_schemaname().gib_wert());
    // Checked on each call because the setting goes straight into SQL text. With the substitute
    // name the caller's statement names "unknown_tab" instead of carrying the faulty text.
    if (!ist_schemaname(schema)) {
        fehler(tr("Schemaname '%1' (/NLS_Database/DB-Schemaname) ist ungültig").arg(schema));
        return CQString("unknown_tab");
    }
    // No point is inserted between the two parts: the setting "abc." with table "t" gives "abc.t",
    // the setting "abc" gives "abct".
    return CQString(schema + it->second);
}

CQString CSULDRAK_funkt::gib_spaltenname(unsigned int spalte)
{
    const auto it = beschreibung().fspaltennamen.find(spalte);
    return it == beschreibung().fspaltennamen.end() ? CQString("unknown_col") : it->second;
}

unsigned int CSULDRAK_funkt::gib_spaltentyp(unsigned int spalte)
{
    const auto it = beschreibung().fspaltentypen.find(spalte);
    return it == beschreibung().fspaltentypen.end() ? KEINE : it->second;
}

unsigned int CSULDRAK_funkt::gib_tabelle_der_spalte(unsigned int spalte)
{
    const auto it = beschreibung().fspaltentabelle.find(spalte);
    return it == beschreibung().fspaltentabelle.end() ? KEINE : it->second;
}

std::set<unsigned int> CSULDRAK_funkt::gib_tabellen()
{
    std::set<unsigned int> t;
    for (const auto& [nummer, name] : beschreibung().ftabellennamen) t.insert(nummer);
    return t;
}

CQString CSULDRAK_funkt::gib_zusatzname(unsigned int spalte)
{
    const auto it = beschreibung().fzusatznamen.find(spalte);
    return it == beschreibung().fzusatznamen.end() ? CQString() : it->second;
}

int CSULDRAK_funkt::gib_zusatzwert(unsigned int spalte)
{
    const auto it = beschreibung().fzusatzwerte.find(spalte);
    // 0 can mean a missing entry as well as a stored 0; callers that must tell them apart have to
    // look into gib_beschreibung().
    return it == beschreibung().fzusatzwerte.end() ? 0 : it->second;
}

// Returns a reference, not a copy, so a later read of the description file changes what the holder
// sees.
const CSULDRAK_funkt::SBeschreibung& CSULDRAK_funkt::gib_beschreibung() { return beschreibung(); }
