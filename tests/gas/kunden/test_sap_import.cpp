/*
 * Checks how rows of an SAP fault table turn into gas faults. The first tests call the static
 * conversions of CGasDroenmel on single codes; the later ones run a whole import on a cell map or
 * on a workbook written for the test. Cells are keyed by row and column from 1, with the titles in
 * row 1 and the data from row 2. A database double counts the creates, saves, locks and releases,
 * while a log double collects the lines and can cancel the run. Loaded faults and networks live in
 * program-wide lists, so the fixture adds the one network the rows need and empties both lists
 * after each of its tests.
 */
#include "gas/kunden/cgassapimport.h"

#include "gas/cgasjobs.h"
#include "gas/kunden/gas_sap_registrierung.h"

#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "tests/gas/model/gas_testzugriff.h"

#include "foundation/shell/cqexceldatei.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>

namespace {

// ---- code conversions

TEST(SapCodes, FaultNumberJoinsCodeActionOutageAndNotification)
{
    // Code1, Aktionscode, Ausfall -> number for Meldung 300123
    const std::pair<std::array<const char*, 3>, const char*> faelle[] = {
        {{"B", "01", "Ja"}, "B-KGVU300123"},   {{"A1", "05", "nein"}, "A1GGKU300123"},
        {{"A12", "01", "JA"}, "A1KGVU300123"}, {{"C", "01", "ja, teilweise"}, "C-KGKU300123"},
        {{"K", "5", ""}, "K-KGKU300123"},
    };
    // The number is built from four parts. Code1 fills exactly two characters, so B becomes "B-"
    // and A12 is cut to "A1". Action code "05" gives GG, while "01" and also the unpadded "5" give
    // KG. Ausfall gives VU only if the whole text is "ja" in any case, so "ja, teilweise" ends in
    // KU. The Meldung comes last.
    for (const auto& [e, erwartet] : faelle)
        EXPECT_EQ(QString(CGasDroenmel::gib_meldungsnummer(e[0], e[1], e[2], "300123")), QString(erwartet))
            << e[0] << " " << e[1] << " " << e[2];
    // Without a Meldung or without Code1 there is no partial number; the result is empty.
    EXPECT_TRUE(CGasDroenmel::gib_meldungsnummer("B", "01", "Ja", "").isEmpty());
    EXPECT_TRUE(CGasDroenmel::gib_meldungsnummer("", "01", "Ja", "1").isEmpty());
}

TEST(SapCodes, NetworkByCode3PrefixThenOperatingArea)
{
    // The inputs are the operating area and Code3. With the same area 130, Code3 alone moves the
    // result from Netz1 (F01A) to Netz3 (F02) or Netz2 (F05). If either input is empty, no network
    // is given.
    const std::pair<std::array<const char*, 2>, const char*> faelle[] = {
        {{"130", "F01A"}, "Netz1"}, {{"130", "F04C"}, "Netz1"}, {{"130", "F02"}, "Netz3"},
        {{" 130", "F05"}, "Netz2"}, {{"120", "F12"}, "Netz2"},  {{"", "F01"}, ""},
        {{"130", ""}, ""},
    };
    for (const auto& [e, erwartet] : faelle)
        EXPECT_EQ(QString(CGasDroenmel::gib_netz(e[0], e[1], "1")), QString(erwartet)) << e[0] << "/" << e[1];
}

TEST(SapCodes, CauseCodeIsExactAndThreeCharacters)
{
    // Refusals come in two kinds: U1 and U150 have the wrong length, while u15 and U99 have three
    // characters but no entry. The "99" for U17 is a real result and must not be confused with the
    // empty one for U99.
    const std::pair<const char*, const char*> faelle[] = {
        {"U15", "00"}, {"U13", "09"}, {"U14", "20"}, {"U10", "30"}, {"U17", "99"},
        {"U90", "G9"}, {"u15", ""},   {"U1", ""},    {"U150", ""},  {"", ""},   {"U99", ""},
    };
    for (const auto& [code, erwartet] : faelle)
        EXPECT_EQ(QString(CGasDroenmel::gib_anlass(code, "1")), QString(erwartet)) << code;
}

TEST(SapCodes, ReportKindDependsOnActionCode)
{
    // The same effect text gives two report kinds, so the action code has to be passed along with
    // it: "05" turns it into Gasgeruch, "01" into Störung.
    EXPECT_EQ(QString(CGasDroenmel::gib_meldeart(QString::fromUtf8("Betriebsmittelstörung"), "05", "1")),
              QString("Gasgeruch"));
    EXPECT_EQ(QString(CGasDroenmel::gib_meldeart(QString::fromUtf8("Betriebsmittelstörung"), "01", "1")),
              QString::fromUtf8("Störung"));
    EXPECT_EQ(QString(CGasDroenmel::gib_meldeart("Fehlmeldung", "05", "1")), QString("Ereignis"));
    EXPECT_TRUE(CGasDroenmel::gib_meldeart("", "05", "1").isEmpty());
    // The effect text is compared with its case, so the lower-case spelling finds no entry.
    EXPECT_TRUE(CGasDroenmel::gib_meldeart("fehlmeldung", "01", "1").isEmpty());
}

TEST(SapCodes, EffectLeakAndLocationTables)
{
    EXPECT_EQ(QString(CGasDroenmel::gib_auswirkung("A2", "1")), QString("10"));
    EXPECT_EQ(QString(CGasDroenmel::gib_auswirkung("L", "1")), QString("91"));
    // A12 is unknown to the effect table, yet the leak table below answers "Nein" for it. The two
    // tables accept different sets of Code1 and cannot share one check.
    EXPECT_TRUE(CGasDroenmel::gib_auswirkung("A12", "1").isEmpty());
    EXPECT_EQ(QString(CGasDroenmel::gib_undichtigkeit("A12", "1")), QString("Nein"));
    EXPECT_EQ(QString(CGasDroenmel::gib_undichtigkeit("C", "1")), QString("Ja"));
    EXPECT_TRUE(CGasDroenmel::gib_undichtigkeit("", "1").isEmpty());

    // Code2, Code3 -> fault location
    const std::pair<std::array<const char*, 2>, const char*> orte[] = {
        {{"Z01", "F01"}, "23"}, {{"Z01", "F01A"}, "8"}, {{"", "F03"}, "30"}, {{"", "F12"}, "4"},
        {{"", "F04C"}, "2"},    {{"Z05", ""}, ""},      {{"X5", ""}, "99"},  {{"", ""}, "99"},
        {{"Q21", "F99"}, "16"}, {{"Q22", ""}, "15"},    {{"Q-5", ""}, ""},   {{"Q29", ""}, ""},
    };
    // Z01 with F01 gives 23 but with F01A gives 8, so the suffix of Code3 counts. Q21 gives 16
    // even beside F99, so there Code2 decides. An empty result (Z05, Q-5, Q29) differs from "99",
    // which X5 and a pair of empty codes receive.
    for (const auto& [e, erwartet] : orte)
        EXPECT_EQ(QString(CGasDroenmel::gib_stoerort(e[0], e[1])), QString(erwartet)) << e[0] << "/" << e[1];
}

TEST(SapCodes, PressureDiameterAndMaterial)
{
    EXPECT_EQ(QString(CGasDroenmel::gib_mop("130", "F04C", "1")), QString("3"));
    // No pressure can be assigned here, which is an empty string; the "0" for F05 below is a valid
    // value. Callers have to test for empty, not for zero.
    EXPECT_TRUE(CGasDroenmel::gib_mop("130", "F01A", "1").isEmpty());
    EXPECT_EQ(QString(CGasDroenmel::gib_mop("130", "F05", "1")), QString("0"));
    // A blank before the operating area does no harm, and an empty Code3 still gives a pressure.
    EXPECT_EQ(QString(CGasDroenmel::gib_mop(" 130", "", "1")), QString("1"));
    EXPECT_EQ(QString(CGasDroenmel::gib_dn("F04C")), QString("8"));
    // The fourth character matters: F04, F04C and F04X give 5, 8 and 7.
    EXPECT_EQ(QString(CGasDroenmel::gib_dn("F04")), QString("5"));
    EXPECT_EQ(QString(CGasDroenmel::gib_dn("F08A")), QString("2"));
    EXPECT_EQ(QString(CGasDroenmel::gib_dn("F04X")), QString("7"));
    EXPECT_EQ(QString(CGasDroenmel::gib_material("F04C")), QString("7"));
    EXPECT_EQ(QString(CGasDroenmel::gib_material("F07G")), QString("2"));
}

// ---- the import

// Collects the lines; a progress report at step abbruch_bei cancels.
class CSapLog : public CQLogBase {
public:
    // Plain text and level of each line, in the order written.
    std::vector<std::pair<QString, int>> zeilen;
    // With abbruch_bei at 0 the run is never cancelled; gesamt keeps the last number of steps
    // announced.
    unsigned abbruch_bei = 0, gesamt = 0;
    void setze_fortschritt(const unsigned int& schritt) override
    {
        // The cancel travels as an exception out of the progress call, so it hits the import in
        // the middle of a row and tests its clean-up.
        if (abbruch_bei != 0 && schritt == abbruch_bei)
            throw CQFehler(E_EINGABEFEHLER, CQString("Abbruch durch Anwender"));
    }
    void setze_gesamtschritte(const unsigned int& anzahl) override { gesamt = anzahl; }
    void schreibe_zeile(const CQString& text, const int& level) override
    {
        // Lines may arrive as HTML. Converting them lets the tests compare the visible text
        // without tags or escaped characters.
        zeilen.emplace_back(QTextDocumentFragment::fromHtml(text).toPlainText(), level);
    }
    void setze_text(const CQString&) override {}
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    int zaehle(const QString& text) const
    {
        int n = 0;
        // Adds 1 for a line that contains the text, so a line with two occurrences still counts
        // once.
        for (const auto& z : zeilen) n += z.first.contains(text);
        return n;
    }
};

// A database stand-in: inserts and saves are counted, locks answered as set.
class CSapDb : public orvesta::test::CGasTestZugriff {
public:
    CQString create_in_db(CGasStoerung&) override
    {
        ++fangelegt;
        return fanlegen_fehler;
    }
    CQString save_in_db(CGasStoerung& s, bool freigeben) override
    {
        ++fgespeichert;
        fzuletzt_freigegeben = freigeben;
        // Taken at the moment of the save, so later changes to the fault do not alter what the
        // test compares.
        fgespeicherte_bemerkung = s.gib_bemerkung();
        return CQString();
    }
    CQString lock_in_db(CGasStoerung&, bool& gelockt, bool& geaendert) override
    {
        // Counts attempts, including those answered as locked or changed. The two flags carry the
        // refusal; the returned text stays empty.
        ++fgesperrt;
        gelockt = fschon_gelockt;
        geaendert = fschon_geaendert;
        return CQString();
    }
    CQString ResetLock(CGasStoerung&) override
    {
        ++ffreigegeben;
        return CQString();
    }
    CQString read_from_db(CGasStoerung&) override
    {
        ++fzurueckgelesen;
        return CQString();
    }
    // The id 7 makes the fault count as stored already, 99999999 as not stored.
    unsigned int gib_stoerungsid(const CGasSchluessel&, const CQString&) override { return fvorhanden ? 7 : 99999999; }

    // The counters run on through all imports of one test. Each test starts at zero because it
    // gets its own fixture object.
    int fangelegt = 0, fgespeichert = 0, fgesperrt = 0, ffreigegeben = 0, fzurueckgelesen = 0;
    bool fzuletzt_freigegeben = false, fschon_gelockt = false, fschon_geaendert = false, fvorhanden = false;
    CQString fanlegen_fehler, fgespeicherte_bemerkung;
};

using CZellen = std::map<std::pair<int, int>, QString>;

// Builds the title row. The position in the list is the column number, so Meldung is column 1 and
// Text AktionCd column 42; zeile() relies on these numbers.
CZellen kopf()
{
    const char* const texte[] = {
        "Meldung", "Meldungstext", "Standort", "Standortname", "Betriebsbereich", "KC", "Planergruppe",
        "Planer", "Annahme", "Störungsbeginn", "StörBeginnZt", "Störungsende", "StörungsEndZt",
        "Störungsdauer", "Einheit StörDauer", "Reparaturbeginn", "RepBeginn Uhrzeit", "Reparaturende",
        "Reparaturende Zeit", "Reparaturdaue", "ReparaturdauerEht", "Ausfall", "VU-Beginn", "VU-Beginn Zeit",
        "VU-Ende", "VU-Ende Zeit", "VU-Ausfalldauer", "VU-Ausfalld. Einheit", "Anzahl Kunden", "Code1",
        "Störungsauswirkung", "Code2", "Fehlerursache", "Text1", "Code3", "Fehlerort", "Code4", "Störungsanlass",
        "Text2", "Leckagegröße", "Aktionscode", "Text AktionCd"};
    CZellen z;
    int s = 1;
    for (const char* t : texte) z[{1, s++}] = QString::fromUtf8(t);
    return z;
}

// Fills one data row that can be imported as it stands, and leaves the other columns unset.
// Calling it again for the same row replaces the cells it sets, which some tests use to change a
// row between two imports.
void zeile(CZellen& z, int r, const QString& meldung, const QString& ausfall, const QString& code4,
           const QString& datum = QStringLiteral("15.03.2026"))
{
    z[{r, 1}] = meldung;
    z[{r, 2}] = QStringLiteral("Gas riecht");
    z[{r, 4}] = QStringLiteral("Hauptstr. 1");
    z[{r, 5}] = QStringLiteral("120");
    z[{r, 10}] = datum;
    z[{r, 11}] = QStringLiteral("08:30");
    z[{r, 22}] = ausfall;
    // The outage starts at 09:00, half an hour after the fault begins at 08:30, so a mix-up of the
    // two times shows in the checks.
    z[{r, 23}] = QStringLiteral("15.03.2026");
    z[{r, 24}] = QStringLiteral("09:00");
    z[{r, 25}] = QStringLiteral("15.03.2026");
    z[{r, 26}] = QStringLiteral("11:00");
    z[{r, 29}] = QStringLiteral("12");
    // The blanks are deliberate: only a trimmed code gives numbers starting with "B-".
    z[{r, 30}] = QStringLiteral(" B ");
    z[{r, 31}] = QString::fromUtf8("Betriebsmittelstörung");
    z[{r, 32}] = QStringLiteral("Z01");
    // F05 leads to Netz2, the one network the fixture creates.
    z[{r, 35}] = QStringLiteral("F05");
    z[{r, 37}] = code4;
    z[{r, 41}] = QStringLiteral("01");
}

class SapImportTest : public ::testing::Test {
protected:
    SapImportTest()
    {
        // The import needs a network of the row's year. Only 2026 exists, so a row dated 2025
        // finds none.
        CGasNetze::neuesNetz(CGasSchluessel(2, "700925", "Netz2", 2026));
    }
    // The member fdb is destroyed after this body, so the database double still exists while the
    // lists are emptied.
    ~SapImportTest() override
    {
        CGasStoerung::loesche_alle_stoerungen();
        CGasNetze::loesche_alle();
    }
    // Runs the import straight on the map and returns its count. A cell not in the map reads as
    // empty text, just like a blank cell.
    int importiere(const CZellen& z, CQLogBase* log = nullptr)
    {
        return CGasDroenmel::importiere_zellen(log, [&z](int r, int s) {
            auto it = z.find({r, s});
            return it == z.end() ? QString() : it->second;
        });
    }
    CGasStoerung* gefunden(const char* nummer) { return CGasStoerung::finde_stoerung(nummer, "700925", 2026); }

    CSapDb fdb;
};

TEST_F(SapImportTest, ANewRowBecomesAFaultWithItsStage)
{
    CZellen z = kopf();
    // The blanks around the Meldung must not end up in the fault number looked up below.
    zeile(z, 2, QStringLiteral(" 300123 "), QStringLiteral("ja"), QStringLiteral("U13"));
    ASSERT_EQ(importiere(z), 1);
    CGasStoerung* s = gefunden("B-KGVU300123");
    ASSERT_NE(s, nullptr);
    // A new fault is created once and then saved once with its values; that save also releases it.
    EXPECT_EQ(fdb.fangelegt, 1);
    EXPECT_EQ(fdb.fgespeichert, 1);
    EXPECT_TRUE(fdb.fzuletzt_freigegeben);
    EXPECT_EQ(QString(s->gib_netznummer()), QString("Netz2"));
    // U13 from Code4 is converted to cause 09. Together with the outage it yields the relevance
    // flag and a supply stage with the 12 customers of column 29.
    EXPECT_EQ(QString(s->gib_string(e_gs_s_a)), QString("09"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_re)), QString("1"));
    EXPECT_TRUE(s->gib_bool(e_gs_b_BNArelevant));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_teilnetz_nr)), QString("00001"));
    ASSERT_NE(s->gib_versorgungsstufe(1), nullptr);
    EXPECT_EQ(s->gib_versorgungsstufe(1)->gib_uint(e_gv_i_lv, true), 12);
    // This time comes from VU-Beginn in columns 23 and 24, not from the fault begin at 08:30.
    EXPECT_EQ(s->gib_zeit(e_gs_v_ta).gib_qdatetime(), QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    // Empty parts keep their line break, hence the run of newlines after the three filled texts.
    EXPECT_EQ(QString(fdb.fgespeicherte_bemerkung),
              QString::fromUtf8("Gas riecht\nHauptstr. 1\nBetriebsmittelstörung\n\n\n\n\n"));
}

// Both rows give B-KGKU300123. The first creates and saves the fault; the second finds it loaded,
// locks it and saves again. That makes one create, one lock and two saves, and the result counts
// the fault once.
TEST_F(SapImportTest, ARepeatedRowUpdatesTheLoadedFault)
{
    CZellen z = kopf();
    zeile(z, 2, QStringLiteral("300123"), QStringLiteral("nein"), QString());
    zeile(z, 3, QStringLiteral("300123"), QStringLiteral("nein"), QString());
    EXPECT_EQ(importiere(z), 1);
    EXPECT_EQ(fdb.fangelegt, 1);
    EXPECT_EQ(fdb.fgesperrt, 1);
    EXPECT_EQ(fdb.fgespeichert, 2);
}

TEST_F(SapImportTest, ALockedOrChangedFaultIsNotOverwritten)
{
    // The first pass plays a fault locked by someone else, the second one changed in the database
    // meanwhile. Either answer alone must stop the update.
    for (bool gelockt : {true, false}) {
        CGasStoerung::loesche_alle_stoerungen();
        CZellen z = kopf();
        zeile(z, 2, QStringLiteral("300123"), QStringLiteral("nein"), QString());
        ASSERT_EQ(importiere(z), 1);
        CGasStoerung* s = gefunden("B-KGKU300123");
        ASSERT_NE(s, nullptr);
        // A marker text: had the import touched the loaded fault, the remark would be rebuilt from
        // the cells.
        s->setze_bemerkung("vom Anwender");
        fdb.fschon_gelockt = gelockt;
        fdb.fschon_geaendert = !gelockt;
        // The count is taken afresh because the counter runs on over both passes.
        const int gespeichert = fdb.fgespeichert;
        EXPECT_EQ(importiere(z), 0);
        EXPECT_EQ(fdb.fgespeichert, gespeichert);
        EXPECT_EQ(fdb.ffreigegeben, 0);  // someone else's lock stays
        EXPECT_EQ(QString(s->gib_bemerkung()), QString("vom Anwender"));
        fdb.fschon_gelockt = fdb.fschon_geaendert = false;
    }
}

TEST_F(SapImportTest, AnAbandonedLoadedFaultGivesItsLockBack)
{
    CZellen z = kopf();
    zeile(z, 2, QStringLiteral("300123"), QStringLiteral("ja"), QStringLiteral("U13"));
    ASSERT_EQ(importiere(z), 1);
    // Code4 is not part of the number, so the row still finds the loaded fault and locks it. U99
    // has no cause, so the row is given up only after the lock was taken.
    zeile(z, 2, QStringLiteral("300123"), QStringLiteral("ja"), QStringLiteral("U99"));
    EXPECT_EQ(importiere(z), 0);
    EXPECT_EQ(fdb.fgesperrt, 1);
    EXPECT_EQ(fdb.ffreigegeben, 1);
    // Reading back once discards what the row had already written into the loaded fault; the
    // single save below is that of the first import.
    EXPECT_EQ(fdb.fzurueckgelesen, 1);
    EXPECT_EQ(fdb.fgespeichert, 1);
}

TEST_F(SapImportTest, RowsThatCannotBecomeFaults)
{
    // Five rows, of which only the last becomes a fault, so a result of 1 also shows that a
    // refused row does not end the run.
    CZellen z = kopf();
    zeile(z, 2, QStringLiteral("1"), QStringLiteral("nein"), QString(), QString());  // no date: year 0
    zeile(z, 3, QStringLiteral("   "), QStringLiteral("nein"), QString());          // blank Meldung
    zeile(z, 4, QStringLiteral("3"), QStringLiteral("nein"), QString(), QStringLiteral("01.01.2025"));
    zeile(z, 5, QStringLiteral("4"), QStringLiteral("nein"), QString());
    // Has to follow zeile(), which would otherwise put " B " back into the Code1 column.
    z[{5, 30}] = QStringLiteral("N");                                                  // false report
    zeile(z, 6, QStringLiteral("5"), QStringLiteral("Ja"), QStringLiteral("bad"));     // no outage: imported
    EXPECT_EQ(importiere(z), 1);
    CGasStoerung* s = gefunden("B-KGVU5");
    // Ausfall "Ja" puts VU into the number, yet this fault gets neither the relevance flag nor a
    // supply stage.
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->gib_bool(e_gs_b_BNArelevant));
    EXPECT_EQ(s->gib_versorgungsstufe(1), nullptr);
}

TEST_F(SapImportTest, HeaderFindingsWarnButDoNotStop)
{
    CZellen z = kopf();
    // One title is replaced and the last one removed. Each gives a line with the expected title,
    // and one more line reports too few columns, while the data row is still imported.
    z[{1, 3}] = QStringLiteral("Ort");
    z.erase({1, 42});
    zeile(z, 2, QStringLiteral("300123"), QStringLiteral("nein"), QString());
    CSapLog log;
    EXPECT_EQ(importiere(z, &log), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("Spalte 'Standort' fehlt in Excel")), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("Spalte 'Text AktionCd' fehlt in Excel")), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("Die Excel-Tabelle enthält zu wenig Spalten ?")), 1);
    EXPECT_EQ(log.zaehle(QStringLiteral("Import neue Störung Gas_2026 700925 Netz2 B-KGKU300123")), 1);
    // One step is announced for the one data row; the title row is not counted.
    EXPECT_EQ(log.gesamt, 1u);
}

TEST_F(SapImportTest, ACancelledImportReturnsNothingAndLeavesNoLock)
{
    CZellen z = kopf();
    zeile(z, 2, QStringLiteral("300123"), QStringLiteral("nein"), QString());
    // This first run loads the fault, so that the second run has to lock it before the cancel
    // strikes.
    ASSERT_EQ(importiere(z), 1);
    zeile(z, 3, QStringLiteral("300124"), QStringLiteral("nein"), QString());
    CSapLog log;
    log.abbruch_bei = 1;  // at the loaded fault, after its lock
    const QString pfad = QDir::temp().filePath(QStringLiteral("sap_abbruch.xlsx"));
    std::vector<CQExcelDatei::CBlatt> blaetter(1);
    blaetter[0].name = QStringLiteral("Auswertung SAP");
    for (const auto& [pos, text] : z) blaetter[0].zellen[pos].wert = text;
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::schreibe_mappe(pfad, blaetter, fehler));
    // The exception must not leave this call: the cancel comes back as 0, the lock is returned,
    // and row 3 is never reached.
    EXPECT_EQ(CGasDroenmel::ImpStoerungSAP(&log, pfad), 0);
    QFile::remove(pfad);
    EXPECT_EQ(fdb.fgesperrt, 1);
    EXPECT_EQ(fdb.ffreigegeben, 1);
    EXPECT_EQ(gefunden("B-KGKU300124"), nullptr);
}

TEST_F(SapImportTest, AFaultAlreadyInTheDatabaseIsSkipped)
{
    // The fault is known to the database but not loaded. The import neither creates it a second
    // time nor loads it.
    fdb.fvorhanden = true;
    CZellen z = kopf();
    zeile(z, 2, QStringLiteral("300123"), QStringLiteral("nein"), QString());
    EXPECT_EQ(importiere(z), 0);
    EXPECT_EQ(fdb.fangelegt, 0);
    EXPECT_EQ(gefunden("B-KGKU300123"), nullptr);
}

TEST_F(SapImportTest, TheWorkbookIsReadFromItsSheet)
{
    QTemporaryDir dir;
    std::vector<CQExcelDatei::CBlatt> blaetter(2);
    blaetter[0].name = QStringLiteral("Deckblatt");
    // The data sits on the second sheet, so it has to be found by name and not by position.
    blaetter[1].name = QStringLiteral("Auswertung SAP");
    CZellen z = kopf();
    zeile(z, 2, QStringLiteral("300123"), QStringLiteral("nein"), QString());
    zeile(z, 3, QStringLiteral("300124"), QStringLiteral("ja"), QStringLiteral("U10"));
    for (const auto& [pos, text] : z) blaetter[1].zellen[pos].wert = text;
    // Dates and times as Excel stores them: day numbers and fractions.
    blaetter[1].zellen[{2, 10}].wert = 46096.0;
    // 0.375 of a day is 09:00, and day 46096 is 15.03.2026. The 08:30 set by zeile() is replaced,
    // so the report time checked below can only come from the numeric cells.
    blaetter[1].zellen[{2, 11}].wert = 0.375;
    const QString pfad = dir.filePath(QStringLiteral("sap.xlsx"));
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::schreibe_mappe(pfad, blaetter, fehler)) << fehler.toStdString();
    // The import also runs without a log.
    EXPECT_EQ(CGasDroenmel::ImpStoerungSAP(nullptr, pfad), 2);
    CGasStoerung* s = gefunden("B-KGVU300124");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_ae)), QString("noch zu pflegen"));
    CGasStoerung* erste = gefunden("B-KGKU300123");
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(erste->gib_zeit(e_gs_v_meld_zeit).gib_qdatetime(), QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    // A workbook that does not exist gives 0 and no exception.
    EXPECT_EQ(CGasDroenmel::ImpStoerungSAP(nullptr, dir.filePath(QStringLiteral("fehlt.xlsx"))), 0);
}

TEST_F(SapImportTest, TheImportJobRunsTheRegisteredImportWithItsLog)
{
    QTemporaryDir dir;
    std::vector<CQExcelDatei::CBlatt> blaetter(1);
    blaetter[0].name = QStringLiteral("Auswertung SAP");
    CZellen z = kopf();
    zeile(z, 2, QStringLiteral("300123"), QStringLiteral("nein"), QString());
    for (const auto& [pos, text] : z) blaetter[0].zellen[pos].wert = text;
    const QString pfad = dir.filePath(QStringLiteral("sap.xlsx"));
    QString fehler;
    ASSERT_TRUE(CQExcelDatei::schreibe_mappe(pfad, blaetter, fehler));
    registriere_gas_sap_import();
    CSapLog log;
    // The log is read right after this call, so the job must have finished when it returns.
    CGasIOThread::fuehre_aus(GASVORGANG_IMP_STOERUNG_SAP, pfad, &log);
    // Registers an empty function again; the registration is program-wide and would otherwise stay
    // in place for later tests.
    registriere_gas_sap_import(FGasSapImport());
    EXPECT_EQ(log.zaehle(QStringLiteral("Import neue Störung Gas_2026 700925 Netz2 B-KGKU300123")), 1);
    // The summary line carries the count returned by the import, here 1.
    EXPECT_EQ(log.zaehle(QStringLiteral("Import aus SAP-MS-Excel-Störungsdatei: 1 Störung(en)")), 1);
}

TEST(SapCodeLines, EachRefusedCodeNamesTheNotificationAndTheInput)
{
    CSapLog log;
    (void)CGasDroenmel::gib_anlass("U1", "7", &log);
    (void)CGasDroenmel::gib_anlass("u15", "7", &log);
    (void)CGasDroenmel::gib_mop("130", "F01A", "7", &log);
    (void)CGasDroenmel::gib_meldungsnummer("B", "01", "ja", "", &log);
    (void)CGasDroenmel::gib_netz("", "F01", "7", &log);
    (void)CGasDroenmel::gib_auswirkung("A12", "7", &log);
    (void)CGasDroenmel::gib_meldeart("x", "05", "7", &log);
    // Same order as the calls above, since line i is compared with entry i. A wrong length and an
    // unknown entry of Code4 have different texts.
    const char* const erwartet[] = {
        "Fehler: Meldung 7 falsche Länge für Code4 'U1' (Störungsanlass)",
        "Fehler: Meldung 7 falscher Eintrag für Code4 'u15' (Störungsanlass)",
        "Fehler: Für Meldung 7 kein MOP zuordbar",
        "Fehler: Meldungsnummer ist leer",
        "Fehler: Meldung 7 fehlende Angabe Betriebsbereich",
        "Fehler: Meldung 7 falscher Eintrag für Code1 (Störungsauswirkung) 'A12'",
        "Fehler: Meldung 7 falscher Eintrag für Störungsauswirkung 'x'",
    };
    // Stops the test if the counts differ; otherwise the loop could read past the end of the
    // expected texts.
    ASSERT_EQ(log.zeilen.size(), std::size(erwartet));
    for (size_t i = 0; i < log.zeilen.size(); ++i)
        EXPECT_TRUE(log.zeilen[i].first.contains(QString::fromUtf8(erwartet[i]))) << log.zeilen[i].first.toStdString();
    // No line where the conversion names none.
    (void)CGasDroenmel::gib_stoerort("X5", "");
    (void)CGasDroenmel::gib_dn("");
    // The size is unchanged, so gib_stoerort and gib_dn wrote nothing, although a log could have
    // been passed to the conversions above.
    EXPECT_EQ(log.zeilen.size(), std::size(erwartet));
}

}  // namespace
