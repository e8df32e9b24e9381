/*
 * Checks the clause that whereStoerungsfilter builds from the "/Privat/Filter" settings: its text,
 * the values bound for its placeholders and, in most cases, the faults it finds in a small
 * database. The fixture fills three tables on SQLite or MariaDB, a case overrides some default
 * settings, filtertext() calls the builder and finde() runs the result. The settings and the
 * customer version are set through global functions and not held in the fixture, so defaults are
 * written before and after a test. The last test needs no fixture and compares the texts for
 * Oracle and Access without running them.
 */
#include "foundation/db/datenbanktyp.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/db/stoerungsfilter.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <set>

using namespace orvesta::test;

namespace CImport {
// Declared here because the UNION test puts this function's own SELECT into its expected text
// instead of spelling out the column list.
CQString selectStoerung(const CQString& tabelle);
}

namespace {

// Semicolon-separated table structure. The first row of a table carries its name in the second
// field, and its further rows leave that field empty. Column names and text lengths have to agree
// with the CREATE TABLE statements in SetUp: St_C has 60 here and VARCHAR(60) there.
const char* const kBeschreibung = R"(versionsnummer;004
edbt_stoe;stoerungen;edbs_stid;r;ID;stid
edbt_stoe;;edbs_netzid;i;Netz;netzid
edbt_stoe;;edbs_TA;u;Beginn;TA
edbt_stoe;;edbs_St_A;s;Anlass;St_A;;10
edbt_stoe;;edbs_XU;s;XU;XU;;2
edbt_stoe;;edbs_St_B;s;Auswirkung;St_B;;10
edbt_stoe;;edbs_St_C;s;Fehlerart;St_C;;60
edbt_stoe;;edbs_RE;s;RE;RE;;1
edbt_stoe;;edbs_closed;s;closed;closed;;1
edbt_stoe;;edbs_vdnrelevant;s;VDN;vdnrelevant;;1
edbt_stoe;;edbs_pstatus;i;Status;pstatus
edbt_stoe;;edbs_hoeheregewalt;s;HG;hoeheregewalt;;1
edbt_stoe;;edbs_schaltversager;s;SV;schaltversager;;1
edbt_stoe;;edbs_morbrinkeyleitung;s;Leitung;morbrinkeyleitung;;20
edbt_fehl;fehlerorte;edbf_feid;r;ID;feid
edbt_fehl;;edbf_stid;i;Stoerung;stid
edbt_fehl;;edbf_FE;s;FE;FE;;10
edbt_fehl;;edbf_RAB;s;RAB;RAB;;10
edbt_fehl;;edbf_EI;s;EI;EI;;1
edbt_fehl;;edbf_BMkenn;s;BM;BMkenn;;20
edbt_fehl;;edbf_uwsw;s;UW;uwsw;;20
edbt_fehl;;edbf_stkabk;s;Kurz;stkabk;;20
edbt_fehl;;edbf_stknam;s;Name;stknam;;20
edbt_fehl;;edbf_ort;s;Ort;ort;;20
edbt_fehl;;edbf_strasse;s;Strasse;strasse;;20
edbt_vu;versorgungsunterbrechungen;edbv_vuid;r;ID;vuid
edbt_vu;;edbv_stid;i;Stoerung;stid
edbt_vu;;edbv_statid;s;Station;statid;;20
)";

// Filter settings of a case; every other one has its default.
using CEinstellungen = std::vector<std::pair<std::string, QVariant>>;

// The type of a value matters as much as the value: setze() stores 0u as a number, whereas a plain
// 0 would be an int and end up as text. A key that a case changes has to be listed here, or its
// value stays in force for the following cases.
const CEinstellungen& vorgaben()
{
    // Built on the first call and then shared, so the returned reference stays valid for the whole
    // run.
    static const CEinstellungen werte = {
        {"/Privat/Filter/Auswahlart", 0u}, {"/Privat/Filter/Monate", 3u},
        {"/Privat/Filter/Zeitbereich von", "01.01.2017 00:00:00"},
        {"/Privat/Filter/Zeitbereich bis", "01.01.2017 00:00:00"},
        {"/Privat/Filter/FehlerOrtart", 0u}, {"/Privat/Filter/Fehlerortauswahl A", ""},
        {"/Privat/Filter/Fehlerortauswahl B", ""}, {"/Privat/Filter/Ausfallart", 0u},
        {"/Privat/Filter/Ausfallauswahl", ""}, {"/Privat/Filter/Schaeden", 0u},
        {"/Privat/Filter/CFehlerortart", 0u}, {"/Privat/Filter/CFehlerortauswahl", ""},
        {"/Privat/Filter/SNameart", 0u}, {"/Privat/Filter/SNameauswahl", ""},
        {"/Privat/Filter/Anlassart", 0u}, {"/Privat/Filter/Anlassauswahl A", ""},
        {"/Privat/Filter/Anlassauswahl B", ""}, {"/Privat/Filter/Spannungsart", 0u},
        {"/Privat/Filter/Spannungauswahl", ""}, {"/Privat/Filter/Auswirkungsart", 0u},
        {"/Privat/Filter/Auswirkungauswahl", ""}, {"/Privat/Filter/Fehlerartart", 0u},
        {"/Privat/Filter/Fehlerartauswahl", ""}, {"/Privat/Filter/Statusart", 0u},
        {"/Privat/Filter/VU", 3u}, {"/Privat/Filter/VDN-relevant", 9u},
        {"/Privat/Filter/Hoehere Gewalt", 12u}, {"/Privat/Filter/Schaltversager", 6u},
        {"/Privat/Filter/Leitung-Umspannungart", 0u},
        {"/Privat/Filter/Leitung-Umspannungauswahl", ""},
        {"/Privat/Filter/RUSKEL/Gemeinde", 0u}, {"/Privat/Filter/RUSKEL/Gemeindeauswahl", ""},
        {"/Privat/Filter/RUSKEL/Ort", 0u}, {"/Privat/Filter/RUSKEL/Ortauswahl", ""},
    };
    return werte;
}

// An ASSERT_TRUE that fails here leaves just this function: the test is marked as failed, but the
// caller goes on with its next setting.
void setze(const std::string& schluessel, const QVariant& wert)
{
    // Picks the overload by the type held in the QVariant. Unsigned values go in as numbers and
    // everything else as a string, so a case has to write 1u and not 1.
    if (wert.type() == QVariant::UInt)
        ASSERT_TRUE(setze_einstellung_wert(schluessel, wert.toUInt())) << schluessel;
    else
        ASSERT_TRUE(setze_einstellung_wert(schluessel, CQString(wert.toString()))) << schluessel;
}

// Runs once per database kind, which GetParam() returns. GoogleTest builds a new fixture for each
// test, so a column changed by one test is back at its old value in the next.
class Stoerungsfilter : public ::testing::TestWithParam<CZevavTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CZevavTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        (void)gib_filter_vu();
        setze_vorgaben();
        // Not among the defaults, so setze_vorgaben() leaves it alone and it holds for all calls
        // of filtertext(). The case with the January window depends on it: the clause has a lower
        // bound and no upper one.
        setze_einstellung_wert("/Privat/Filter/Zukuenftige_Stoerungen_beruecksichtigen", E_JA);
        fdb = std::make_unique<CZevavTestDatenbank>(GetParam(), QString::fromUtf8(kBeschreibung));
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // SQLite rejects an ENGINE clause as a syntax error, so the suffix stays empty there.
        const QString engine = maria() ? QStringLiteral(" ENGINE=InnoDB") : QString();
        ASSERT_TRUE(fdb->sql(QStringLiteral(
            "CREATE TABLE stoerungen (stid INTEGER, netzid INTEGER, TA DATETIME, St_A VARCHAR(10), "
            "XU VARCHAR(2), St_B VARCHAR(10), St_C VARCHAR(60), RE VARCHAR(1), closed VARCHAR(1), "
            "vdnrelevant VARCHAR(1), pstatus INTEGER, hoeheregewalt VARCHAR(1), "
            "schaltversager VARCHAR(1), morbrinkeyleitung VARCHAR(20))") + engine));
        ASSERT_TRUE(fdb->sql(QStringLiteral("CREATE TABLE fehlerorte (feid INTEGER, stid INTEGER, "
                                            "FE VARCHAR(10), RAB VARCHAR(10), EI VARCHAR(1), "
                                            "BMkenn VARCHAR(20), uwsw VARCHAR(20), stkabk VARCHAR(20), "
                                            "stknam VARCHAR(20), ort VARCHAR(20), strasse VARCHAR(20))") +
                             engine));
        ASSERT_TRUE(fdb->sql(QStringLiteral("CREATE TABLE versorgungsunterbrechungen (vuid INTEGER, "
                                            "stid INTEGER, statid VARCHAR(20))") + engine));
        // The NULLs are deliberate test data: fault 2 has no value for closed and fault 1 none for
        // hoeheregewalt, so conditions that take NULL as "no" can be told from a plain comparison.
        // With its doubled quotes resolved, St_C of fault 3 reads x' OR '1'='1.
        ASSERT_TRUE(fdb->sql(QStringLiteral(
            "INSERT INTO stoerungen VALUES "
            "(1, 7, '2023-05-01 00:00:00', 'A', '2', 'B', 'x', '1', '1', '1', 2, NULL, '0', NULL), "
            "(2, 8, '2023-07-01 00:00:00', 'A', '3', 'B', 'y', '0', NULL, '0', 1, '0', '0', 'L1'), "
            "(3, 7, '2024-02-01 00:00:00', 'C', '2', 'B', 'x'' OR ''1''=''1', '0', '0', '0', 1, "
            "'1', '1', NULL)")));
        // Fault 3 gets no row here, so any clause that joins fehlerorte drops it. Likewise just
        // fault 1 is left by a join with versorgungsunterbrechungen.
        ASSERT_TRUE(fdb->sql(QStringLiteral(
            "INSERT INTO fehlerorte VALUES (1, 1, 'A1', '2', '1', 'BM1', 'U1', 'K1', 'N1', 'Dorf', 'S1'), "
            "(2, 2, 'B2', '3', '0', 'BM2', 'U2', 'K2', 'N2', 'Stadt', 'S2')")));
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO versorgungsunterbrechungen VALUES (1, 1, 'ST1')")));
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even when SetUp failed or skipped, so the pointer may still be
        // empty; reset() accepts that.
        fdb.reset();
        setze_vorgaben();
        setze_kundenversion(0);
    }
    static void setze_vorgaben()
    {
        for (const auto& [schluessel, wert] : vorgaben())
            setze(schluessel, wert);
    }
    // The filter text of the customer version and settings (the others on
    // their defaults), its values into werte.
    static CQString filtertext(unsigned kunde, const CEinstellungen& einstellungen, int netzid, int zweig,
                               CSqlFelder& werte);
    bool maria() const { return GetParam() == CZevavTestDatenbank::MariaDB; }
    // A column value set through a bound statement (any text on every kind).
    void setze_spalte(const char* tabelle, const char* spalte, const char* id, int wert_id,
                      const QString& wert) const
    {
        QSqlQuery abfrage(fdb->verbindung()->gib_qsqldatabase());
        // Table and column names cannot be bound, so they go into the text; the value and the id
        // are placeholders. They have to be bound in this order, value first, because addBindValue
        // fills the placeholders from left to right.
        ASSERT_TRUE(abfrage.prepare(QStringLiteral("UPDATE %1 SET %2=? WHERE %3=?")
                                        .arg(QLatin1String(tabelle), QLatin1String(spalte), QLatin1String(id))));
        abfrage.addBindValue(wert);
        abfrage.addBindValue(wert_id);
        ASSERT_TRUE(abfrage.exec()) << abfrage.lastError().text().toStdString();
    }

    // The faults that the statement with the clause finds, its values bound.
    std::set<int> finde(const CQString& klausel, const CSqlFelder& werte) const
    {
        // The clause is appended directly and must therefore begin with a space, as in " WHERE" or
        // " ,fehlerorte WHERE". The column is qualified because the joined tables have a stid as
        // well.
        const QString sql = QStringLiteral("SELECT stoerungen.stid FROM stoerungen") + klausel;
        // As a set it ignores row order, and a fault that a join returns several times counts
        // once.
        std::set<int> ids;
        QSqlQuery abfrage(fdb->verbindung()->gib_qsqldatabase());
        // EXPECT instead of ASSERT, because the ASSERT macros return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(abfrage.prepare(sql)) << sql.toStdString();
        // The list has to be in the order of the question marks in the text; swapped values would
        // still run but compare the wrong columns.
        for (const QVariant& wert : werte.gib_werteliste())
            abfrage.addBindValue(wert);
        EXPECT_TRUE(abfrage.exec()) << sql.toStdString() << ": "
                                    << abfrage.lastError().text().toStdString();
        while (abfrage.next())
            ids.insert(abfrage.value(0).toInt());
        return ids;
    }

    CZevavKunde fkunde{0};
    TempArbeitsverzeichnis fverz;
    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
    std::unique_ptr<CZevavTestDatenbank> fdb;
};

// A fixed "now" keeps the expected dates independent of the day of the run. January also makes the
// window cross the year: with the default of 3 months it starts on 2023-10-01 00:00:00.
const QDateTime kJanuar(QDate(2024, 1, 15), QTime(9, 30));

// The defaults come first and the case's settings last; the other way round the reset would wipe
// them out. Nothing of the previous case is left in the settings this way.
CQString Stoerungsfilter::filtertext(unsigned kunde, const CEinstellungen& einstellungen, int netzid, int zweig,
                                     CSqlFelder& werte)
{
    setze_vorgaben();
    setze_kundenversion(kunde);
    for (const auto& [schluessel, wert] : einstellungen)
        setze(schluessel, wert);
    return CImport::whereStoerungsfilter(netzid, zweig, 99999999, kJanuar, werte);
}

// Filled by position, so kunde, netzid and zweig must keep their order. A netzid of -1 gives no
// network condition, while 7 gives (netzid=?). With zweig 0 the text ends in a semicolon; the case
// with zweig 2 expects none.
struct SFall {
    const char* name;
    unsigned kunde;
    int netzid;
    int zweig;
    CEinstellungen einstellungen;
    const char* text;  // nullptr: not compared
    const char* werte;  // the bound values, "|" between them
    std::set<int> ids;
};

// Joins the values in binding order, so a comparison also checks their sequence. An empty list and
// a single empty value both give an empty text.
std::string als_text(const CSqlFelder& werte)
{
    QStringList t;
    for (const QVariant& w : werte.gib_werteliste())
        t << w.toString();
    return t.join(QLatin1Char('|')).toStdString();
}

TEST_P(Stoerungsfilter, TexteUndTreffer)
{
    // The hits follow from the rows in SetUp. "A_" matches FE 'A1' because _ stands for one
    // character in LIKE, which leaves fault 1. "nicht abgeschlossen" finds 3 through '0' and 2
    // through NULL. For the January window the bound value is 2023-10-01, and just fault 3, dated
    // 2024-02-01, lies after it. For customer 20 one text is bound three times, once per column;
    // "U_" fits uwsw of faults 1 and 2, but "Dorf" is the ort of fault 1 alone. "rest" shows that
    // a last entry without a semicolon still counts.
    const SFall faelle[] = {
        {"nur Netz", 0, 7, 0, {}, " WHERE ( (netzid=?));", "7", {1, 3}},
        {"keine Bedingung", 0, -1, 0, {}, " WHERE ( (1=1));", "", {1, 2, 3}},
        {"Fehlerort und Ausfall",
         0,
         -1,
         0,
         {{"/Privat/Filter/FehlerOrtart", 1u},
          {"/Privat/Filter/Fehlerortauswahl A", "A_;"},
          {"/Privat/Filter/Fehlerortauswahl B", "C1;"},
          {"/Privat/Filter/Ausfallart", 1u},
          {"/Privat/Filter/Ausfallauswahl", "2;"}},
         " ,fehlerorte WHERE ( (stoerungen.stid=fehlerorte.stid) AND (FE LIKE ? OR FE LIKE ?)"
         " AND (RAB LIKE ?));",
         "A_|C1|2",
         {1}},
        {"Fenster im Januar mit Zukunft",
         0,
         -1,
         0,
         {{"/Privat/Filter/Auswahlart", 2u}},
         " WHERE ( (? < TA));",
         "2023-10-01 00:00:00",
         {3}},
        {"fester Bereich",
         0,
         -1,
         0,
         {{"/Privat/Filter/Auswahlart", 1u},
          {"/Privat/Filter/Zeitbereich von", "01.01.2023 00:00:00"},
          {"/Privat/Filter/Zeitbereich bis", "31.12.2023 23:59:59"}},
         " WHERE ( ( TA BETWEEN ? AND ?));",
         "2023-01-01 00:00:00|2023-12-31 23:59:59",
         {1, 2}},
        {"nicht abgeschlossen", 0, -1, 0, {{"/Privat/Filter/Statusart", 6u}},
         " WHERE (  ( (closed = ?) OR closed IS NULL ) );", "0", {2, 3}},
        {"Status 2 oder abgeschlossen", 0, -1, 0, {{"/Privat/Filter/Statusart", 4u}},
         " WHERE (  ( (pstatus = ?) OR (closed = ?) ) );", "2|1", {1}},
        {"keine hoehere Gewalt", 0, -1, 0, {{"/Privat/Filter/Hoehere Gewalt", 14u}},
         " WHERE (  ( (hoeheregewalt = ?) OR (hoeheregewalt IS NULL ) ) );", "0", {1, 2}},
        {"hoehere Gewalt", 0, -1, 0, {{"/Privat/Filter/Hoehere Gewalt", 13u}},
         " WHERE ( (hoeheregewalt >= ?));", "1", {3}},
        {"Versorgungsunterbrechung und Spannung",
         0,
         7,
         0,
         {{"/Privat/Filter/VU", 4u},
          {"/Privat/Filter/Spannungsart", 1u},
          {"/Privat/Filter/Spannungauswahl", "2;3"}},
         " WHERE ( (netzid=?) AND (XU = ? OR XU = ?) AND (RE = ?));",
         "7|2|3|1",
         {1}},
        {"Schaeden", 0, -1, 0, {{"/Privat/Filter/Schaeden", 2u}},
         " ,fehlerorte WHERE ( (stoerungen.stid=fehlerorte.stid) AND (EI = ?));", "0", {2}},
        {"Kunde 5 nur Station",
         5,
         -1,
         0,
         {{"/Privat/Filter/SNameart", 1u}, {"/Privat/Filter/SNameauswahl", "ST1;"}},
         " ,versorgungsunterbrechungen WHERE ( (stoerungen.stid=versorgungsunterbrechungen.stid)"
         " AND (statid = ?));",
         "ST1",
         {1}},
        {"Station nach Fehlerort-Kriterium",
         5,
         -1,
         2,
         {{"/Privat/Filter/Schaeden", 1u},
          {"/Privat/Filter/SNameart", 1u},
          {"/Privat/Filter/SNameauswahl", "ST1;"}},
         " ,fehlerorte ,versorgungsunterbrechungen WHERE ( (stoerungen.stid=fehlerorte.stid) AND "
         "(EI = ?) AND (stoerungen.stid=versorgungsunterbrechungen.stid) AND (statid = ?))",
         "1|ST1",
         {1}},
        {"Kunde 20 Gemeinde und Ort gruppiert",
         20,
         -1,
         0,
         {{"/Privat/Filter/RUSKEL/Gemeinde", 1u},
          {"/Privat/Filter/RUSKEL/Gemeindeauswahl", "Dorf;"},
          {"/Privat/Filter/RUSKEL/Ort", 1u},
          {"/Privat/Filter/RUSKEL/Ortauswahl", "U_;"}},
         " ,fehlerorte WHERE ( (stoerungen.stid=fehlerorte.stid) AND ( (stkabk LIKE ?) OR "
         "(stknam LIKE ?) OR (ort LIKE ?) ) AND ( (uwsw LIKE ?) OR (strasse LIKE ?) OR "
         "(ort LIKE ?) ));",
         "Dorf|Dorf|Dorf|U_|U_|U_",
         {1}},
        {"einziger Wert ohne Semikolon", 0, -1, 0,
         {{"/Privat/Filter/Spannungsart", 1u}, {"/Privat/Filter/Spannungauswahl", "rest"}},
         " WHERE ( (XU = ?));", "rest", {}},
    };
    for (const SFall& fall : faelle) {
        // Adds the name of the case to a failure message, since all cases share the same lines.
        SCOPED_TRACE(fall.name);
        CSqlFelder werte;
        const CQString text = filtertext(fall.kunde, fall.einstellungen, fall.netzid, fall.zweig, werte);
        if (fall.text)
            EXPECT_EQ(text.toStdString(), fall.text);
        EXPECT_EQ(als_text(werte), fall.werte);
        // Runs the clause just compared with its own values, so a text that looks right but binds
        // in the wrong order shows up here. The text of a branch has no closing semicolon, so one
        // is added.
        EXPECT_EQ(finde(fall.zweig == 0 ? text : CQString(text + QLatin1Char(';')), werte), fall.ids);
    }
}

// For customer 5 a selected line and a selected station are alternatives and give two SELECTs
// joined by UNION. Combined with AND they would find nothing in the test data: fault 2 has line L1
// but no interruption, and fault 1 has station ST1 but no line. The statement is compared and not
// executed.
TEST_P(Stoerungsfilter, UnionZweigeFuerKunde5)
{
    setze_kundenversion(5);
    setze("/Privat/Filter/Leitung-Umspannungart", 1u);
    setze("/Privat/Filter/Leitung-Umspannungauswahl", "L1;");
    setze("/Privat/Filter/SNameart", 1u);
    setze("/Privat/Filter/SNameauswahl", "ST1;");
    CSqlFelder werte;
    const CQString text = CImport::whereStoerungsfilter(-1, 0, 99999999, kJanuar, werte);
    const QString erwartet =
        QStringLiteral(" WHERE ( (morbrinkeyleitung = ?)) UNION ") +
        CImport::selectStoerung(CQString()) +
        QStringLiteral(" ,versorgungsunterbrechungen WHERE ( (stoerungen.stid=versorgungsunterbrechungen.stid)"
                       " AND (statid = ?));");
    EXPECT_EQ(text.toStdString(), erwartet.toStdString());
    // The values of both SELECTs share one list, the first SELECT's value in front, as the
    // placeholders stand in the whole statement.
    EXPECT_EQ(als_text(werte), "L1|ST1");
    // A semicolon after the first SELECT would end the statement before UNION, so just the one at
    // the end is allowed.
    EXPECT_EQ(text.count(QLatin1Char(';')), 1);
    // A branch in place of the main text brings only its own values.
    setze("/Privat/Filter/Leitung-Umspannungart", 0u);
    CSqlFelder nur_zweig;
    // The builder has to append to a list that already holds values: "vorher" must stay in front.
    // In this branch the network number 7 is bound after the station, whereas the main text binds
    // it first.
    nur_zweig.binde(QVariant(QStringLiteral("vorher")));
    const CQString zweig = CImport::whereStoerungsfilter(7, 0, 99999999, kJanuar, nur_zweig);
    EXPECT_EQ(als_text(nur_zweig), "vorher|ST1|7") << zweig.toStdString();
}

// Quotes and backslashes in the selected texts, the free texts of the
// customer pages included, are values: compared as they are on every kind
// and never part of the statement's text.
TEST_P(Stoerungsfilter, TexteMitAnfuehrungszeichenUndBackslashSindWerte)
{
    // The C++ literal holds a single backslash: O'Brien\Weg.
    const QString schraeg = QString::fromUtf8("O'Brien\\Weg");
    // The trailing blank belongs to the value. The matching case has the same blank before its
    // semicolon, so trimming the entry would change the value it expects. The update replaces 'x'
    // in fault 1, and the next one replaces 'Stadt' in the fault location of fault 2.
    setze_spalte("stoerungen", "St_C", "stid", 1, QStringLiteral("a\\' OR 1=1 -- "));
    setze_spalte("fehlerorte", "ort", "feid", 2, schraeg);
    // An empty wert skips the checks on text and bound values and leaves the comparison of the
    // hits. The last case uses that: no row holds "Stadt" after the update above, so it must find
    // nothing.
    struct {
        const char* name;
        unsigned kunde;
        CEinstellungen einstellungen;
        QString wert;
        std::set<int> ids;
    } const faelle[] = {
        {"Fehlerart mit Anfuehrungszeichen", 0,
         {{"/Privat/Filter/Fehlerartart", 1u}, {"/Privat/Filter/Fehlerartauswahl", "x' OR '1'='1;"}},
         QStringLiteral("x' OR '1'='1"), {3}},
        {"Fehlerart mit Backslash", 0,
         {{"/Privat/Filter/Fehlerartart", 1u}, {"/Privat/Filter/Fehlerartauswahl", "a\\' OR 1=1 -- ;"}},
         QStringLiteral("a\\' OR 1=1 -- "), {1}},
        {"Gemeinde frei", 20,
         {{"/Privat/Filter/RUSKEL/Gemeinde", 1u}, {"/Privat/Filter/RUSKEL/Gemeindeauswahl", "O'Brien\\Weg;"}},
         schraeg, {2}},
        {"Ort frei Kunde 36", 36,
         {{"/Privat/Filter/RUSKEL/Ort", 1u}, {"/Privat/Filter/RUSKEL/Ortauswahl", "Dorf;O'Brien\\Weg;"}},
         schraeg, {1, 2}},
        {"gewoehnlicher Wert", 36,
         {{"/Privat/Filter/RUSKEL/Ort", 1u}, {"/Privat/Filter/RUSKEL/Ortauswahl", "Stadt;"}},
         QString(), {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CSqlFelder werte;
        const CQString text = filtertext(fall.kunde, fall.einstellungen, -1, 0, werte);
        if (!fall.wert.isEmpty()) {
            // None of these clauses needs a quoted literal, so a single quote in the text would
            // mean that a selected value was written into it.
            EXPECT_FALSE(text.contains(QLatin1Char('\''))) << text.toStdString();
            // Both forms are accepted because backslash is the default escape character of LIKE in
            // MariaDB, where a pattern needs it doubled to match one. The value is copied first
            // since replace() changes its string in place.
            EXPECT_TRUE(werte.gib_werteliste().contains(QVariant(fall.wert)) ||
                        werte.gib_werteliste().contains(QVariant(QString(fall.wert).replace(
                            QLatin1Char('\\'), QLatin1String("\\\\")))));
        }
        // Shows that the values are compared literally: the entry with OR '1'='1 finds fault 3
        // alone, where a condition that had become part of the statement would return more.
        EXPECT_EQ(finde(text, werte), fall.ids) << text.toStdString();
    }
}

TEST_P(Stoerungsfilter, BedingungenBindenIhreWerte)
{
    CSqlFelder werte;
    // "1;x;2 ;" yields two placeholders: x is left out and the blank after 2 is removed. Text and
    // list must shrink together, or the number of question marks no longer fits the values.
    EXPECT_EQ(CImport::gib_listenbedingung(CQString("s"), CQString("1;x;2 ;"), CQString("="), true, werte),
              CQString("(s = ? OR s = ?)"));
    EXPECT_EQ(als_text(werte), "1|2");
    CSqlFelder muster;
    // The entry with % is dropped and the one with _ is kept as a pattern, so "A%;B_;" leaves one
    // condition and one value.
    EXPECT_EQ(CImport::gib_musterbedingung(CQString("f"), CQString("A%;B_;"), muster), CQString("(f LIKE ?)"));
    EXPECT_EQ(als_text(muster), "B_");
    CSqlFelder keine;
    // If no entry is usable, the condition becomes (1=0), which is false for any row. An empty
    // text would instead leave the selection unrestricted.
    EXPECT_EQ(CImport::gib_listenbedingung(CQString("s"), CQString("x;"), CQString("="), true, keine),
              CQString("(1=0)"));
    EXPECT_EQ(keine.gib_anzahl(), 0);
    // The input is a\'b. For MySQL both characters are doubled, since backslash is an escape
    // character in its string literals by default; for Oracle just the quote is doubled, and a
    // doubled backslash would change the value.
    EXPECT_EQ(CImport::gib_sql_textliteral(CQString("a\\'b"), eMySQL), CQString("'a\\\\''b'"));
    EXPECT_EQ(CImport::gib_sql_textliteral(CQString("a\\'b"), eOracle), CQString("'a\\''b'"));
}

// Creates the SQLite and the MariaDB run of every TEST_P above; zevav_art_name supplies the name
// suffix.
INSTANTIATE_TEST_SUITE_P(Datenbanken, Stoerungsfilter,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         zevav_art_name);

// Date literals of the kinds the program supports besides SQLite and MySQL.
TEST(StoerungsfilterDialekte, DatumsliteraleJeDatenbankart)
{
    // Takes the place of the fixture's members, which a plain TEST does not have. Locals are
    // destroyed in reverse order, so the database declared below goes before these.
    CZevavKunde kunde(0);
    TempArbeitsverzeichnis verz;
    CBVTestMiscDaten misc;
    CBoxSchliesser boxen;
    (void)gib_filter_vu();
    // The open database is SQLite throughout; the dialect under test comes from the third argument
    // of the calls below, so no Oracle or Access is needed.
    CZevavTestDatenbank db(CZevavTestDatenbank::SQLite, QString::fromUtf8(kBeschreibung));
    ASSERT_TRUE(db.ist_bereit());
    setze("/Privat/Filter/Auswahlart", 1u);
    // The setting is written day first, so 02.03.2023 has to come out as 2023-03-02. Day and month
    // are both valid when swapped, which lets the comparison notice a mix-up.
    setze("/Privat/Filter/Zeitbereich von", "02.03.2023 04:05:06");
    setze("/Privat/Filter/Zeitbereich bis", "31.12.2023 23:59:59");
    // Oracle gets TO_DATE around the placeholder, not around a literal: the date remains a bound
    // text in the layout that the format mask names.
    CSqlFelder oracle;
    EXPECT_EQ(CImport::whereStoerungsfilter(-1, 0, eOracle, kJanuar, oracle).toStdString(),
              " WHERE ( ( TA BETWEEN TO_DATE(?, 'YYYY-MM-DD HH24:MI:SS') AND "
              "TO_DATE(?, 'YYYY-MM-DD HH24:MI:SS')));");
    EXPECT_EQ(als_text(oracle), "2023-03-02 04:05:06|2023-12-31 23:59:59");
    // Same settings and same two values as for Oracle, but with bare placeholders in the text.
    CSqlFelder access;
    EXPECT_EQ(CImport::whereStoerungsfilter(-1, 0, eAccess, kJanuar, access).toStdString(),
              " WHERE ( ( TA BETWEEN ? AND ?));");
    EXPECT_EQ(als_text(access), "2023-03-02 04:05:06|2023-12-31 23:59:59");
    // No TearDown runs for a plain TEST, so the three changed settings are put back by hand to the
    // values in vorgaben().
    setze("/Privat/Filter/Auswahlart", 0u);
    setze("/Privat/Filter/Zeitbereich von", "01.01.2017 00:00:00");
    setze("/Privat/Filter/Zeitbereich bis", "01.01.2017 00:00:00");
}

}  // namespace
