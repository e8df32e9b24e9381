/*
 * Tests the import of gas incident reports from a GIS table: reading rows into a list of reports,
 * turning a report into a CGasStoerung, and taking over several reports that share one number. The
 * database tests fill a table, read it back and, where a takeover is tested, hand entries of the
 * list on to the import. Lookups and storage are lambdas that answer from the fixture's members
 * and count calls, so a test steers them by changing those members. Faults taken over land in a
 * static list of CGasStoerung that outlives a single test, so the fixture empties it at the end.
 * The pure text and code rules run without a database.
 */
#include "gas/kunden/cgasgisimport.h"
#include "gas/kunden/gas_gis_registrierung.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/asset/asset_testverbindung.h"
#include "tests/gas/model/gas_testzugriff.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Takes the column names from the import's own SELECT, so the test table follows the statement
// when a column is added there. The split is at each comma, so a select expression that contains a
// comma would come apart into two names.
const QStringList& spalten()
{
    static const QStringList s = [] {
        QString liste = CGasGisImport::gib_anweisung("X");
        // Cuts out what stands between the leading "SELECT " (7 characters) and " FROM ". With
        // "SELECT ID, ORT FROM X" the second text starts at 14, so 14 - 7 = 7 characters remain:
        // "ID, ORT".
        liste = liste.mid(7, liste.indexOf(" FROM ") - 7);
        QStringList namen;
        for (const QString& n : liste.split(',')) namen << n.trimmed();
        return namen;
    }();
    return s;
}

using orvesta::test::CAssetTestVerbindung;

// The GIS incident table in a test database of its own, one row per call of
// zeile.
class CGisTabelle {
public:
    explicit CGisTabelle(CAssetTestVerbindung::EArt art) : fverbindung(art, "gis")
    {
        // Without a connection fdb stays invalid and no table is made; the fixture's SetUp then
        // skips or fails the test before its body runs.
        if (!fverbindung.ist_offen()) return;
        fdb = fverbindung.gib()->gib_qsqldatabase();
        QStringList def;
        // The type is chosen by the column's name: REG_TIME and BEHEBUNG_ZEIT become DATETIME,
        // while ENTSTD_ZUW_ZT contains none of the marks and becomes TEXT.
        for (const QString& s : spalten())
            def << s + (s.contains("TIME") || s.contains("ZEIT") || s.endsWith("DATE") ? " DATETIME" : " TEXT");
        // Added by hand because rows are chosen by it. If the import's select list ever named it
        // too, CREATE TABLE would fail on the duplicate column.
        def << "STATISTIK TEXT";
        QSqlQuery(fdb).exec("CREATE TABLE tolvex (" + def.join(", ") + ")");
    }
    // Inserts one row from column names and values; a column not named stays NULL, which is how
    // the tests express a missing value.
    void zeile(std::map<QString, QVariant> werte)
    {
        // emplace does not overwrite, so a STATISTIK given by the caller wins over the default
        // "J".
        werte.emplace("STATISTIK", "J");
        QStringList namen, marken;
        for (const auto& [n, w] : werte) {
            namen << n;
            marken << "?";
        }
        QSqlQuery q(fdb);
        q.prepare("INSERT INTO tolvex (" + namen.join(", ") + ") VALUES (" + marken.join(", ") + ")");
        // Binding is by position. This loop walks the same sorted map as the one above, so the
        // values come in the order of the names.
        for (const auto& [n, w] : werte) q.addBindValue(w);
        // A failed assertion leaves only this function. The test is marked as failed but its body
        // goes on.
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    CAssetTestVerbindung fverbindung;
    // Declared after fverbindung and so destroyed before it: the handle is given up while the
    // connection object still exists.
    QSqlDatabase fdb;
};

// Fixture run once per database kind. It stands in for the import's surroundings: place list,
// networks, code translation, storage and messages.
class CGisImportTest : public ::testing::TestWithParam<CAssetTestVerbindung::EArt> {
protected:
    CGisImportTest() : ftabelle(GetParam())
    {
        // The lambdas capture this and read the members when called, so a value changed in the
        // middle of a test, such as fadmin, counts from the next call on.
        fnach.zeitleser = [this](const QVariant& wert) { return ftabelle.fverbindung.gib()->gib_zeit(wert); };
        fnach.verbindung = [this] { return ftabelle.fdb; };
        fnach.ortsliste = [this](const QString& wert, int modus) {
            std::vector<SGasGisOrt> orte;
            // Both text and mode must match, and each hit is returned. "Bonn" in mode 1 therefore
            // gives two places, while "Haspe" is found in mode 2 only.
            for (const auto& [w, m, ort] : forte)
                if (w == wert && m == modus) orte.push_back(ort);
            return orte;
        };
        fnach.netze = [this](int, const QString& evu, const QString&, int stufe) {
            std::vector<CGasNetz*> n;
            // Only operator 4711 at stage 2 has a network; the Bonn operators 4712 and 4713 get an
            // empty list.
            if (evu == "4711" && stufe == 2) n.push_back(&fnetz);
            return n;
        };
        fnach.namen = [](const QString& code) { return code.isEmpty() ? QString() : "Name " + code; };
        // The result shows which function was asked, with which kind and code: kind 2 with code 5
        // gives "u2_5" here and "a2_5" from aufgeloest. A mix-up in the import thus shows in the
        // compared text.
        fnach.uebersetzt = [](int art, const QString& code) {
            return code.isEmpty() ? QString() : QString("u%1_%2").arg(art).arg(code);
        };
        fnach.aufgeloest = [](int art, const QString& code) {
            return code.isEmpty() ? QString() : QString("a%1_%2").arg(art).arg(code);
        };
        fnach.darf_status_3 = [this] { return fadmin; };
        fablage.ist_vorhanden = [this](int jahr, const QString& nr) { return fgespeichert.count({jahr, nr}) > 0; };
        // Looks in the model's own list of loaded faults, not in fgespeichert, so a second
        // takeover can return the very object the first one made.
        fablage.geladene = [](int jahr, const QString& evu, const QString& nr) {
            return CGasStoerung::gib_stoerung_evu(CQString(evu), jahr, CQString(nr));
        };
        fablage.aufnehmen = [](CGasStoerung* s) { CGasStoerung::fuege_geladene_stoerung_hinzu(s); };
        fablage.entfernen = [this](CGasStoerung* s) {
            ++fentfernt;
            CGasStoerung::entferne_geladene_stoerung(s);
        };
        // An empty return means success. With fanlegefehler set, that text is returned and nothing
        // is stored or counted, as with a refused insert.
        fablage.anlegen = [this](CGasStoerung& s) {
            if (!fanlegefehler.isEmpty()) return fanlegefehler;
            fgespeichert.insert({s.gib_schluessel().gib_jahr(), QString(s.gib_nummer())});
            ++fangelegt;
            return QString();
        };
        fablage.sichern = [this](CGasStoerung&) {
            ++fgesichert;
            return QString();
        };
        fablage.anwender = [] { return QString("tester"); };
        fablage.fehler = [this](const QString& t) { ffehler << t; };
        fablage.kritisch = [this](const QString& t) { fkritisch << t; };
        // gib_schluessel returns a reference, so this sets the key inside the network. "N17" is
        // the network number a fault must carry later.
        fnetz.gib_schluessel() = CGasSchluessel(2, CQString("4711"), CQString("N17"), 2024);
    }
    // The list of loaded faults is static and would leak into the next test, where number I4711 of
    // 2024 would then be found. Clearing it here, before the members are destroyed, also means no
    // fault is left pointing to a dead fnetz.
    ~CGisImportTest() override { CGasStoerung::loesche_alle_stoerungen(); }
    // A MariaDB that cannot be reached skips the test, but SQLite must open. Both GTEST_SKIP and
    // FAIL in SetUp keep the test body from running.
    void SetUp() override
    {
        if (ftabelle.fverbindung.ist_offen()) return;
        if (GetParam() == CAssetTestVerbindung::MariaDB)
            GTEST_SKIP() << "MariaDB-Test übersprungen: " << ftabelle.fverbindung.gib_fehler().toStdString();
        FAIL() << ftabelle.fverbindung.gib_fehler().toStdString();
    }

    // A new import per call, so a function replaced in fnach or fablage during a test is used from
    // the next call on.
    CGasGisImport import() const { return CGasGisImport(fnach, fablage); }
    std::vector<CTOLVEXMeldung> lies() { return import().gib_TOLVEX_liste("tolvex"); }

    // Declared first, so it is built before the connection and the faults' network and destroyed
    // after them.
    orvesta::test::CGasTestZugriff fzugriff;
    CGisTabelle ftabelle;
    SGasGisNachschlag fnach;
    SGasGisAblage fablage;
    CGasNetz fnetz;
    // Search text and mode, then the place found: postal code, town, district, operator number and
    // nc. The two "Bonn" entries differ in district and operator to make the place ambiguous.
    std::vector<std::tuple<QString, int, SGasGisOrt>> forte{
        {"Hagen", 1, {"58095", "Hagen", "Mitte", "4711", "07"}},
        {"Bonn", 1, {"53111", "Bonn", "Zentrum", "4712", "01"}},
        {"Bonn", 1, {"53113", "Bonn", "Süd", "4713", "02"}},
        {"Haspe", 2, {"58135", "Hagen", "Haspe", "4711", "08"}},
    };
    bool fadmin = false;
    // Year and number of the faults counted as stored; anlegen adds to it and ist_vorhanden asks
    // it.
    std::set<std::pair<int, QString>> fgespeichert;
    QString fanlegefehler;
    int fangelegt = 0, fgesichert = 0, fentfernt = 0;
    QStringList ffehler, fkritisch;
};

// The two splitters share a signature, so one table of cases drives both.
TEST(GisRegeln, CallersPlaceAndStreetAreSplitAsWritten)
{
    using Zerleger = void (*)(const QString&, QString&, QString&);
    const Zerleger ort = &gasgis::zerlege_melder_ort, strasse = &gasgis::zerlege_melder_strasse;
    struct Fall {
        Zerleger zerlege;
        QString text, vorne, hinten;
    };
    // A place splits at its first blank or comma when a postal code leads; a lone "Hagen" is a
    // town. A street splits before its house number, so in "Markt, Ecke Weg, 3" the inner comma
    // stays, and "Markt" gives an empty number.
    for (const Fall& f : std::vector<Fall>{{ort, "58095, Hagen", "58095", "Hagen"},
                                           {ort, "58095 Hagen Haspe", "58095", "Hagen Haspe"},
                                           {ort, "58095", "58095", ""},
                                           {ort, "Hagen", "", "Hagen"},
                                           {ort, ",Hagen", "", "Hagen"},
                                           {strasse, "Am Hang 12", "Am Hang", "12"},
                                           {strasse, "Hauptstr., 7a", "Hauptstr.", "7a"},
                                           {strasse, "Markt, Ecke Weg, 3", "Markt, Ecke Weg", "3"},
                                           {strasse, "Markt", "Markt", ""}}) {
        // Filled beforehand so that an output the splitter forgets to set shows up as "alt"
        // instead of passing as empty.
        QString vorne = "alt", hinten = "alt";
        f.zerlege(f.text, vorne, hinten);
        EXPECT_EQ(vorne, f.vorne) << f.text.toStdString();
        EXPECT_EQ(hinten, f.hinten) << f.text.toStdString();
    }
}

TEST(GisRegeln, CodesOfTheReport)
{
    // The part from the underscore on is dropped and an "I" put in front, so 4711_1 and 4711_2
    // share one number.
    EXPECT_EQ(gasgis::gib_tolvex_nr("4711_2"), "I4711");
    EXPECT_EQ(gasgis::gib_tolvex_nr("4711"), "I4711");
    // A blank follows each name part, even an empty one; hence the blank at the end and the two
    // blanks for no name at all.
    EXPECT_EQ(gasgis::gib_anrufer("Eva", "Muster"), "Eva Muster ");
    EXPECT_EQ(gasgis::gib_anrufer("", ""), "  ");
    for (const auto& [typ, code] : std::vector<std::pair<int, QString>>{
             {14, "3"}, {99, "4"}, {1, "2"}, {9, "2"}, {0, "1"}, {5, "1"}})
        EXPECT_EQ(gasgis::gib_meldungsart_code(typ), code) << typ;
    // "1", "2" and "4" go down by one, "0" becomes "9" and "7" stays. Blanks around the code are
    // ignored, and an empty code stays empty.
    for (const auto& [ein, aus] : std::vector<std::pair<QString, QString>>{
             {"0", "9"}, {"1", "0"}, {"4", "3"}, {"7", "7"}, {" 2 ", "1"}, {"", ""}})
        EXPECT_EQ(gasgis::kodiere_leitungsschaden(ein), aus) << ein.toStdString();
    // As text "11" sorts before "5", so the two cases together demand a comparison by number.
    // Input that is no number gives an empty text, neither Ja nor Nein.
    for (const auto& [ein, aus] : std::vector<std::pair<QString, QString>>{
             {"5", "Nein"}, {"11", "Nein"}, {"4", "Ja"}, {"x", ""}, {"", ""}})
        EXPECT_EQ(gasgis::gib_undichtigkeit(ein), aus) << ein.toStdString();
    EXPECT_EQ(gasgis::gib_druckstufentext(2), "> 0.1 <= 1 bar");
    EXPECT_EQ(gasgis::gib_druckstufentext(5), "gr. 16 bar");
}

// One row per special case; liste[0] to liste[4] are the reports 100 to 104 in the order they were
// inserted.
TEST_P(CGisImportTest, RowsAreReadWithTheirPlaceChecksAndConversions)
{
    ftabelle.zeile({{"ID", "100_1"}, {"ORT", " Hagen "}, {"MOP", "2"}, {"REG_TIME", "2024-03-05 10:15:00"},
                    {"ANRUF_TYPE", "9999"}, {"ANRUFER_VORNAME", "Eva"}, {"ANRUFER_NAME", " Muster"},
                    {"STOERUNG_ART", " 3 "}, {"URSACHE", "5"}, {"NENNWEITE", "50"},
                    {"MONTEUR_NAME", "M1"}, {"ERSTSICHERER", "M1"}, {"BEHEBUNG_ZEIT", "2024-03-05 11:00:00"},
                    {"ENTSTD_ZUW_ZT", "2024-03-05 12:00:00"}, {"SPUER_PROZENT", ""}});
    ftabelle.zeile({{"ID", "101"}, {"ORT", ""}, {"MOP", ""}, {"REG_TIME", "2024-03-05 10:15:00"}});
    ftabelle.zeile({{"ID", "102"}, {"ORT", "Bonn"}, {"MOP", "7"}, {"NENNWEITE", "5"}});
    ftabelle.zeile({{"ID", "103"}, {"ORT", "Haspe"}, {"MOP", "x"}, {"REG_TIME", "2024-03-05 10:15:00"}});
    ftabelle.zeile({{"ID", "104"}, {"ORT", "Nirgendwo"}, {"MOP", "7"}});
    ftabelle.zeile({{"ID", "105"}, {"STATUS", "3"}, {"ORT", "Hagen"}, {"MOP", "2"}});
    // Plain SQL with two columns only; the statistics flag alone must keep this row out.
    QSqlQuery(ftabelle.fdb).exec("INSERT INTO tolvex (ID, STATISTIK) VALUES ('106', 'N')");

    const std::vector<CTOLVEXMeldung> liste = lies();
    ASSERT_EQ(liste.size(), 5u);  // status 3 hidden, statistics 'N' not read
    const CTOLVEXMeldung& a = liste[0];
    EXPECT_EQ(a.tolvex_nr, "I100");
    EXPECT_EQ(a.stoer_ort, "Hagen");
    EXPECT_EQ(a.stoer_ortsteil, "Mitte");
    EXPECT_EQ(a.stoer_plz, "58095");
    EXPECT_EQ(a.evunummer, "4711");
    EXPECT_EQ(a.nc, "07");
    EXPECT_EQ(a.mop, "2");
    EXPECT_EQ(a.fehlertext, "");
    // 9999 is read as 99. gib_meldungsart_code turns 99 into "4", and the fake lookup of kind 7
    // makes "a7_4" of it.
    EXPECT_EQ(a.anruf_type, 99);
    EXPECT_EQ(a.meld_art, "a7_4");
    // The name column holds " Muster"; without trimming there would be two blanks in the middle.
    EXPECT_EQ(a.anrufer, "Eva Muster ");
    EXPECT_EQ(a.ursache, "a6_10");  // STOERUNG_ART 3 wins over URSACHE
    // The 50 of this report comes out empty, whereas the 5 of report 102 below is kept.
    EXPECT_EQ(a.nennweite, "");
    // An empty percentage is read as 99999999 rather than 0, so it can be told from a measured
    // zero.
    EXPECT_EQ(a.spuer_prozent, 99999999);
    // Hour 12 comes from ENTSTD_ZUW_ZT (12:00), not from BEHEBUNG_ZEIT (11:00).
    EXPECT_EQ(a.behebung_zeit.gib_stunde(), 12);  // same fitter and first securer
    EXPECT_EQ(a.meldezeit.gib_jahr(), 2024);

    // Report 101 lacks the place as well, yet the text names the missing MOP. Its time of 10:15 is
    // still read.
    EXPECT_EQ(liste[1].fehlertext, "Kein MOP angegeben. Nur Meldung wird angelegt");
    EXPECT_EQ(liste[1].meldezeit.gib_minute(), 15);
    EXPECT_EQ(liste[2].stoer_ortsteil, "");  // two towns: no district, first entry's data
    EXPECT_EQ(liste[2].stoer_plz, "53111");
    // With an ambiguous place the 7 is dropped, and no error text is set.
    EXPECT_EQ(liste[2].mop, "");
    EXPECT_EQ(liste[2].fehlertext, "");
    EXPECT_EQ(liste[2].nennweite, "5");
    EXPECT_EQ(liste[3].stoer_ortsteil, "Haspe");
    EXPECT_EQ(liste[3].stoer_ort, "Hagen");
    EXPECT_EQ(liste[3].mop, "x");
    // The operator 4711 is known, but the fake netze has a network for it at stage 2 only, so the
    // search for "x" finds none.
    EXPECT_EQ(liste[3].fehlertext, "Kein Netz mit Druckstufe <= 0.025 bar. Nur Meldung wird angelegt");
    EXPECT_EQ(liste[4].fehlertext, "ORT (Nirgendwo) nicht vorhanden");

    fadmin = true;
    EXPECT_EQ(lies().size(), 6u);
    // Year 0 because report 105 has no REG_TIME. Being stored does not hide a report as such:
    // report 400 in the update test below is still listed after its first takeover.
    fgespeichert.insert({0, "I105"});  // already in the gas database
    EXPECT_EQ(lies().size(), 5u);
}

TEST_P(CGisImportTest, AFailingStatementOrNoConnectionGivesAnEmptyListAndALogLine)
{
    ftabelle.zeile({{"ID", "100"}, {"ORT", "Hagen"}});
    EXPECT_TRUE(import().gib_TOLVEX_liste("").empty());
    ASSERT_EQ(ffehler.size(), 1);
    // The two blanks in the expected text are where the empty table name stands.
    EXPECT_TRUE(ffehler[0].startsWith("Fehler beim Lesen der Tabelle  aus der Datenbank"));
    // A name with further SQL behind it ends like other failed reads, with an empty list and one
    // more log line.
    EXPECT_TRUE(import().gib_TOLVEX_liste("tolvex WHERE 1=1; DROP TABLE tolvex; --").empty());
    EXPECT_EQ(ffehler.size(), 2);
    EXPECT_EQ(lies().size(), 1u);  // the table is still there
    // A default QSqlDatabase is an invalid connection, which is reported by a message of its own.
    fnach.verbindung = [] { return QSqlDatabase(); };
    EXPECT_TRUE(import().gib_TOLVEX_liste("tolvex").empty());
    EXPECT_EQ(ffehler.last(), "GIS-Datenbank ist nicht verbunden !");
}

TEST_P(CGisImportTest, ANewReportBecomesAFaultOfItsNetworkWithTheMappedValues)
{
    // Fills many columns at once with values that change on the way, so each expectation below can
    // be traced to its column.
    ftabelle.zeile({{"ID", "4711_1"}, {"ORT", "Hagen"}, {"MOP", "2"}, {"REG_TIME", "2024-03-05 10:00:00"},
                    {"ANRUFER_VORNAME", "Eva"}, {"ANRUFER_NAME", "Muster"}, {"MELDER_ORT", "58095, Hagen"},
                    {"MELDER_STRASSE", "Am Hang 12"}, {"LEITUNGSSCHADEN", "0"}, {"EREIGNIS", "5"},
                    {"UNDICHTIGKEIT", "x"}, {"VERSORG_UNTERBRECH", "j"}, {"UNTERBRECHUNGSDAUER", "90"},
                    {"ANZAHL_LV", "4"}, {"SACHSCHADEN", "J"}, {"ERSTMELDUNG", "3"}, {"BEFUND_TEXT", "riecht"},
                    {"STATUS", "2"}, {"STOERUNGSORT", "4"}, {"STOERUNG_KOMPONENTE", "7"}});
    const std::vector<CTOLVEXMeldung> liste = lies();
    ASSERT_EQ(liste.size(), 1u);
    CGasStoerung* s = import().uebernehme_TOLVEX_meldung(liste[0]);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(fangelegt, 1);
    // A new fault is first created and then saved once with its values.
    EXPECT_EQ(fgesichert, 1);
    EXPECT_EQ(s->gib_netz(), &fnetz);
    EXPECT_EQ(s->gib_schluessel().gib_netznummer().toStdString(), "N17");
    EXPECT_EQ(s->gib_nummer().toStdString(), "I4711");
    EXPECT_EQ(s->gib_string(e_gs_s_meld_name).toStdString(), "Eva Muster ");
    EXPECT_EQ(s->gib_string(e_gs_s_meld_plz).toStdString(), "58095");
    EXPECT_EQ(s->gib_string(e_gs_s_meld_strasse).toStdString(), "Am Hang");
    EXPECT_EQ(s->gib_string(e_gs_s_meld_hausnr).toStdString(), "12");
    // This cannot come from the "x" in UNDICHTIGKEIT, for which gib_undichtigkeit gives an empty
    // text.
    EXPECT_EQ(s->gib_string(e_gs_s_undichtigkeit).toStdString(), "Nein");
    EXPECT_EQ(s->gib_string(e_gs_s_mop).toStdString(), "1");
    // This field and the next follow VERSORG_UNTERBRECH; the lower-case "j" counts like "J".
    EXPECT_EQ(s->gib_string(e_gs_s_re).toStdString(), "1");
    EXPECT_EQ(s->gib_string(e_gs_s_us).toStdString(), "1");
    EXPECT_TRUE(s->gib_bool(e_gs_b_schaden));
    EXPECT_TRUE(s->gib_string(e_gs_s_erstmeldung).isEmpty());
    EXPECT_EQ(s->gib_uint(e_gs_i_TOLVEX_status, true), 2);
    EXPECT_EQ(s->gib_meldetext().toStdString(), "riecht");
    EXPECT_EQ(s->gib_string(e_gs_s_stoerort).toStdString(), "98");
    EXPECT_EQ(s->gib_string(e_gs_s_ua).toStdString(), "u2_5");
    EXPECT_TRUE(s->gib_bool(e_gs_b_DVGWrelevant));
    ASSERT_NE(s->gib_ersten_schaden(), nullptr);
    // LEITUNGSSCHADEN "0" recoded to "9" and kept at the fault's first damage record, not at the
    // fault itself.
    EXPECT_EQ(s->gib_ersten_schaden()->gib_string(e_go_s_su).toStdString(), "9");
    ASSERT_NE(s->gib_versorgungsstufe(1), nullptr);
    const CGasVersorgungsstufen& st = *s->gib_versorgungsstufe(1);
    // The interruption starts at the report time, 10:00, and ends UNTERBRECHUNGSDAUER minutes
    // later: 10:00 + 90 min = 11:30.
    EXPECT_EQ(st.gib_zeit(e_gv_v_tva).gib_stunde(), 10);
    EXPECT_EQ(st.gib_zeit(e_gv_v_tve).gib_stunde(), 11);
    EXPECT_EQ(st.gib_zeit(e_gv_v_tve).gib_minute(), 30);
    EXPECT_EQ(st.gib_uint(e_gv_i_kg, true), 1);
    EXPECT_EQ(st.gib_uint(e_gv_i_lv, true), 4);
}

TEST_P(CGisImportTest, AReportWithoutOperatorBecomesAMessageAndAMissingYearNothing)
{
    ftabelle.zeile({{"ID", "200"}, {"ORT", "Nirgendwo"}, {"MOP", "2"}, {"REG_TIME", "2024-01-02 08:00:00"}});
    ftabelle.zeile({{"ID", "201"}, {"ORT", "Bonn"}, {"MOP", "3"}});
    const std::vector<CTOLVEXMeldung> liste = lies();
    ASSERT_EQ(liste.size(), 2u);
    CGasStoerung* s = import().uebernehme_TOLVEX_meldung(liste[0]);
    ASSERT_NE(s, nullptr);
    // No operator is known for "Nirgendwo", so MOP 2 does not reach the key. The fault gets fixed
    // values instead: stage 99, the operator number below and " Meldung" with its leading blank,
    // and no network.
    EXPECT_EQ(s->gib_schluessel().gib_druckstufe(), 99);
    EXPECT_EQ(s->gib_evunummer().toStdString(), "700460");
    EXPECT_EQ(s->gib_netznummer().toStdString(), " Meldung");
    EXPECT_EQ(s->gib_netz(), nullptr);

    // Report 201 has no REG_TIME and so no year, which the key needs. No fault is created and the
    // reason is logged.
    EXPECT_EQ(import().uebernehme_TOLVEX_meldung(liste[1]), nullptr);
    EXPECT_EQ(ffehler.last(),
              "Achtung: Jahr kann nicht ermittelt werden (ID = I201). Störung kann nicht angelegt werden!");
}

TEST_P(CGisImportTest, AFailedInsertDiscardsTheNewRecord)
{
    ftabelle.zeile({{"ID", "300"}, {"ORT", "Hagen"}, {"MOP", "2"}, {"REG_TIME", "2024-01-02 08:00:00"}});
    fanlegefehler = "kaputt";
    // at() throws on an empty list, so a failed read ends the test instead of reading past the
    // end.
    EXPECT_EQ(import().uebernehme_TOLVEX_meldung(lies().at(0)), nullptr);
    EXPECT_EQ(fentfernt, 1);
    ASSERT_EQ(fkritisch.size(), 1);
    EXPECT_TRUE(fkritisch[0].startsWith("Fehler beim Speichern der Störung "));
    EXPECT_TRUE(fkritisch[0].endsWith(" in Datenbank: kaputt"));
    // The new fault was already in the loaded list when the insert failed and must be taken out
    // again; otherwise a later takeover would find a fault the database does not have.
    EXPECT_TRUE(CGasStoerung::gib_stoerungen_jahr(2024).empty());
}

TEST_P(CGisImportTest, ATakeoverAgainUpdatesTheSameRecordAndKeepsTheUsersEdits)
{
    ftabelle.zeile({{"ID", "400"}, {"ORT", "Hagen"}, {"MOP", "2"}, {"REG_TIME", "2024-01-02 08:00:00"},
                    {"ANRUFER_VORNAME", "Eva"}, {"STRASSE", "Markt"}, {"STATUS", "1"}, {"BEFUND_TEXT", "alt"}});
    CGasStoerung* s = import().uebernehme_TOLVEX_meldung(lies().at(0));
    ASSERT_NE(s, nullptr);
    // Three edits as a user would make them, to fields the first takeover has already handled. The
    // second takeover may fill empty fields but must not replace these.
    s->setze_string(e_gs_s_meld_name, CQString("Eva Maria Muster"));
    s->setze_meldetext(CQString("vom Anwender"));
    s->setze_bool(e_gs_b_schaden, true);

    QSqlQuery(ftabelle.fdb).exec("UPDATE tolvex SET STATUS = '2', HAUS_NUM = '5', BEFUND_TEXT = 'neu'");
    CGasStoerung* wieder = import().uebernehme_TOLVEX_meldung(lies().at(0));
    EXPECT_EQ(wieder, s);
    EXPECT_EQ(fangelegt, 1);
    // One save per takeover, but still only one insert.
    EXPECT_EQ(fgesichert, 2);
    EXPECT_EQ(s->gib_string(e_gs_s_meld_name).toStdString(), "Eva Maria Muster");
    EXPECT_EQ(s->gib_meldetext().toStdString(), "vom Anwender");
    EXPECT_TRUE(s->gib_bool(e_gs_b_schaden));
    EXPECT_EQ(s->gib_string(e_gs_s_stoer_strasse).toStdString(), "Markt");
    EXPECT_EQ(s->gib_string(e_gs_s_stoer_hausnr).toStdString(), "5");  // was empty: filled
    EXPECT_EQ(s->gib_uint(e_gs_i_TOLVEX_status, true), 2);              // the report's state follows
    // Still "0", as the report names no interruption so far.
    EXPECT_EQ(s->gib_string(e_gs_s_re).toStdString(), "0");

    // Taken over twice in a row, since the second run is the one that could add another supply
    // stage.
    QSqlQuery(ftabelle.fdb).exec("UPDATE tolvex SET VERSORG_UNTERBRECH = 'J'");
    import().uebernehme_TOLVEX_meldung(lies().at(0));
    import().uebernehme_TOLVEX_meldung(lies().at(0));
    EXPECT_EQ(s->gib_string(e_gs_s_re).toStdString(), "1");
    EXPECT_EQ(s->gib_string(e_gs_s_us).toStdString(), "1");
    EXPECT_EQ(s->gib_versorgungsstufen().size(), 1u);  // one stage, not one per takeover
}

TEST_P(CGisImportTest, TwoReportsOfOneNumberAreBothTakenOver)
{
    ftabelle.zeile({{"ID", "4711_1"}, {"ORT", "Hagen"}, {"MOP", "2"}, {"REG_TIME", "2024-01-02 08:00:00"},
                    {"STATUS", "1"}});
    ftabelle.zeile({{"ID", "4711_2"}, {"ORT", "Hagen"}, {"MOP", "2"}, {"REG_TIME", "2024-01-02 08:00:00"},
                    {"STATUS", "2"}});
    std::vector<CTOLVEXMeldung> liste = lies();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].tolvex_nr, liste[1].tolvex_nr);
    // Holds positions in liste, not numbers, because both reports carry the number I4711.
    std::set<size_t> uebernommen;
    const CGasGisImport imp = import();
    CGasStoerung* erste = uebernimm_gis_meldung("I4711", liste, uebernommen, imp);
    // The same call again takes the next report of that number that is not yet marked as taken.
    CGasStoerung* zweite = uebernimm_gis_meldung("I4711", liste, uebernommen, imp);
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(zweite, erste);  // one gas record for the number
    EXPECT_EQ(uebernommen, (std::set<size_t>{0, 1}));
    EXPECT_EQ(fgesichert, 2);
    // The second report's state 2 has replaced the 1 of the first.
    EXPECT_EQ(erste->gib_uint(e_gs_i_TOLVEX_status, true), 2);
    // Both positions are taken, so nothing is left and the result is null.
    EXPECT_EQ(uebernimm_gis_meldung("I4711", liste, uebernommen, imp), nullptr);
}

TEST_P(CGisImportTest, AReportThatGivesNoRecordLetsTheNextOfItsNumberBeTried)
{
    ftabelle.zeile({{"ID", "4711_1"}, {"ORT", "Hagen"}, {"MOP", "2"}});  // no year
    ftabelle.zeile({{"ID", "4711_2"}, {"ORT", "Hagen"}, {"MOP", "2"}, {"REG_TIME", "2024-01-02 08:00:00"}});
    std::vector<CTOLVEXMeldung> liste = lies();
    std::set<size_t> uebernommen;
    // One call is enough: the first report gives null and one log line for its missing year, and
    // the search goes on to the second within the same call.
    CGasStoerung* s = uebernimm_gis_meldung("I4711", liste, uebernommen, import());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_schluessel().gib_jahr(), 2024);
    EXPECT_EQ(ffehler.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, CGisImportTest,
                         ::testing::Values(CAssetTestVerbindung::SQLite, CAssetTestVerbindung::MariaDB),
                         [](const auto& info) {
                             // The text becomes the last part of the test's name, which is how one
                             // database can be picked with a filter.
                             return info.param == CAssetTestVerbindung::SQLite ? "SQLite" : "MariaDB";
                         });

}  // namespace
