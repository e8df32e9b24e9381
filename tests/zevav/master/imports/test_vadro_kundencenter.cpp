// The customer-version-1 look-ups of a customer centre on a real
// electricity database: the activity lists and type maps read at start-up
// (and their hooks), the circuit and station queries of the centre whose
// map was loaded last, the staff and area services; every value bound,
// names of the table description checked before they enter a statement.
#include "tests/zevav/entry/vadro_testhilfe.h"

#include "zevav/master/imports/imports_registrierung.h"

#include "tests/users/db/bv_logsammler.h"

#include "zevav/app/zevav_anbindung.h"

using namespace orvesta::test;

namespace {

// Calls static look-ups against freshly filled tables and compares their answers, once for each
// database kind. The activity lists and the type state belong to the class, not to an object, so
// they outlive a test and the fixture clears them before and after it. In the circuit test
// lese_daten has to run first, because the centre it loads decides what the later queries find.
// Rows with quotes, blanks, duplicates and NULL are chosen so that a missing binding, trim or
// filter changes the result. The last test does without the fixture and builds its own SQLite
// database for each table description.
const char* const INJEKTION = "x' OR '1'='1";

class VadroKundencenter : public CVadroDatenbankTest {
protected:
    void SetUp() override
    {
        // Runs before the base set-up, so that lists left by another test cannot answer the first
        // read of this one.
        vergiss();
        CVadroDatenbankTest::SetUp();
    }
    void TearDown() override
    {
        CVadroDatenbankTest::TearDown();
        vergiss();
    }
    // After a successful read lese_taetigkeiten keeps its lists and ignores the table. Leftovers
    // would therefore hide the rows a test inserts, and the result would depend on the order of
    // the tests.
    static void vergiss()
    {
        CVadro_stationen::ftaetigkeiten_ns().clear();
        CVadro_stationen::ftaetigkeiten_ms().clear();
        CVadro_stationen::vergiss_typen();
    }
    // Both values are QVariant so that a test can store NULL as well as text. fid is raised before
    // use, which gives the rows of a test different ids.
    void taetigkeit(const QVariant& name, const QVariant& spg)
    {
        sql("INSERT INTO ux_taetigkeit (id, taetigkeit, spg) VALUES (?, ?, ?)", {++fid, name, spg});
    }
};

TEST_P(VadroKundencenter, TaetigkeitenJeSpannungsebeneEinmalProLauf)
{
    if (!fbereit) return;
    // The table may be left from an earlier run, and the first part of the test needs it missing.
    sql("DROP TABLE IF EXISTS ux_taetigkeit");
    // Missing table: reported, both lists empty, the next call reads again.
    {
        CBVLogSammler log;
        EXPECT_EQ(QString(CVadro_stationen::lese_taetigkeiten()),
                  QStringLiteral("lese_taetigkeiten: Fehler beim Zugriff auf Daten der Tätigkeiten"));
        EXPECT_TRUE(log.enthaelt(QStringLiteral("lese_taetigkeiten: Fehler beim Zugriff auf Tabelle ux_taetigkeit"),
                                 300))
            << log.alles().toStdString();
        // A failed read leaves the lists without any entry, not even the empty one that a
        // successful read puts in front.
        EXPECT_TRUE(CVadro_stationen::ftaetigkeiten_ns().isEmpty());
        EXPECT_TRUE(CVadro_stationen::ftaetigkeiten_ms().isEmpty());
    }
    sql("CREATE TABLE ux_taetigkeit (id INTEGER, taetigkeit VARCHAR(80), spg VARCHAR(20))");
    // The level is searched for inside the spg text: "NS,MS" puts Freischalten into both lists,
    // and " NS" with its blank still counts for Graben. "Messen" and " Messen " become one entry
    // after trimming.
    taetigkeit("Freischalten", "NS,MS");
    taetigkeit("Messen", "MS");
    taetigkeit(" Messen ", "MS");
    taetigkeit("Graben", " NS");
    // Lower case does not match, so Klein appears in neither list; neither does Zaun with its NULL
    // level. The empty and the NULL name add nothing beyond the one empty entry at the front.
    taetigkeit("Klein", "ns ms");
    taetigkeit("", "NS");
    taetigkeit(QVariant(), "MS");
    taetigkeit("Zaun", QVariant());
    // Inserted before Ablesen but expected after it: the lists come back sorted, not in the order
    // of the rows.
    taetigkeit("Überprüfen", "NS");
    taetigkeit("Ablesen", "NS");
    EXPECT_EQ(QString(CVadro_stationen::lese_taetigkeiten()), QString());
    EXPECT_EQ(CVadro_stationen::ftaetigkeiten_ns(), (QStringList{"", "Ablesen", "Freischalten", "Graben", "Überprüfen"}));
    EXPECT_EQ(CVadro_stationen::ftaetigkeiten_ms(), (QStringList{"", "Freischalten", "Messen"}));
    // Read once: a later row and even a lost table change nothing.
    taetigkeit("Neu", "NS MS");
    sql("DROP TABLE ux_taetigkeit");
    // A second read would now return the error text from the top of the test. The empty return
    // value shows that the stored lists were kept.
    EXPECT_EQ(QString(CVadro_stationen::lese_taetigkeiten()), QString());
    EXPECT_EQ(CVadro_stationen::ftaetigkeiten_ms(), (QStringList{"", "Freischalten", "Messen"}));
}

TEST_P(VadroKundencenter, LeereTaetigkeitentabelleGibtNurDenLeereneintrag)
{
    if (!fbereit) return;
    sql("DROP TABLE IF EXISTS ux_taetigkeit");
    sql("CREATE TABLE ux_taetigkeit (id INTEGER, taetigkeit VARCHAR(80), spg VARCHAR(20))");
    // A table without rows is a successful read: no error text, and each list holds just the empty
    // entry.
    EXPECT_EQ(QString(CVadro_stationen::lese_taetigkeiten()), QString());
    EXPECT_EQ(CVadro_stationen::ftaetigkeiten_ns(), QStringList{""});
    EXPECT_EQ(CVadro_stationen::ftaetigkeiten_ms(), QStringList{""});
    taetigkeit("Messen", "MS");
    // The empty result counts as read too, so the row added after it is not picked up until the
    // lists are cleared.
    CVadro_stationen::lese_taetigkeiten();
    EXPECT_EQ(CVadro_stationen::ftaetigkeiten_ms(), QStringList{""});
}

// The module's start-up reads the three lists through its hooks.
TEST_P(VadroKundencenter, StartHakenLesenListenUndTypen)
{
    if (!fbereit) return;
    SZevavAnbindung& a = gib_zevav_anbindung();
    // A copy, not a reference: registering changes the shared hooks through a, and the last
    // statement of the test puts the earlier ones back.
    const SZevavAnbindung vorher = a;
    registriere_zevav_imports();
    // Stops the test here if a hook is unset, since the calls below go through all three.
    ASSERT_TRUE(a.lese_taetigkeiten && a.lese_trafotypen && a.lese_stationstypen);
    // All three tables are dropped but only two are created again, which gives the station type
    // hook its error case at the end.
    for (const char* t : {"ux_taetigkeit", "ux_trafotyp", "ux_stationstyp"})
        sql(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(t)));
    sql("CREATE TABLE ux_taetigkeit (id INTEGER, taetigkeit VARCHAR(80), spg VARCHAR(20))");
    sql("CREATE TABLE ux_trafotyp (id INTEGER, trafotyp VARCHAR(40), vdnrelevant VARCHAR(10))");
    taetigkeit("Messen", "NS");
    struct STyp {
        const char* typ;
        QVariant relevant;
        bool erwartet;
    };
    // "10" counts as relevant just like "1", while "0", NULL and the letter "J" do not. " OT " is
    // stored with blanks and must be found under the trimmed name.
    const STyp typen[] = {{"DT", "1", true},  {"HT", "0", false},  {"NT", QVariant(), false},
                          {"XT", "10", true}, {" OT ", "1", true}, {"JT", "J", false}};
    for (const STyp& t : typen)
        sql("INSERT INTO ux_trafotyp (id, trafotyp, vdnrelevant) VALUES (?, ?, ?)",
            {++fid, QString::fromUtf8(t.typ), t.relevant});
    EXPECT_EQ(QString(a.lese_taetigkeiten()), QString());
    EXPECT_EQ(CVadro_stationen::ftaetigkeiten_ns(), (QStringList{"", "Messen"}));
    EXPECT_EQ(QString(a.lese_trafotypen()), QString());
    for (const STyp& t : typen)
        EXPECT_EQ(CVadro_stationen::ist_trafotyp_vdnrelevant(CQString(QString::fromUtf8(t.typ).trimmed())),
                  t.erwartet)
            << t.typ;
    // A type that has no row is answered with false, the same as one marked irrelevant.
    EXPECT_FALSE(CVadro_stationen::ist_trafotyp_vdnrelevant(CQString("ZT")));
    // No station type table: an error text for the start-up to log.
    EXPECT_EQ(QString(a.lese_stationstypen()),
              QStringLiteral("lese_stationstypen: Fehler beim Zugriff auf Daten der Stationstypen"));
    a = vorher;
}

TEST_P(VadroKundencenter, KreiseUndStationenDesKundencenters)
{
    if (!fbereit) return;
    // kc, uw, uwkenn, egebiet, spg, skr, gemeindeschluessel, gemeinde,
    // tsname, tsnummer, plz
    ms({"KC Nord", "Nord", "N1", "E1", "20", "K'3", "", "", "TS B", "1002"});
    // K'3 has two stations in this centre. The answer expected below is TS B, the row inserted
    // first, although TS A has the smaller name and number.
    ms({"KC Nord", "Nord", "N1", "E1", "20", "K'3", "", "", "TS A", "1001"});
    ms({"KC Nord", " Süd ", "S1", "E2", "20", "K5", "", "", " TS C ", "1003"});
    // The second centre uses the circuit K'3 again, so a query that forgot the centre could answer
    // with the wrong substation.
    ms({"KC O'Brien", "Fremd", "F1", "E9", "20", "K'3", "", "", "TS X", "9001"});
    ms({"KC O'Brien", "Fremd", "F1", "E9", "20", "K7", "", "", "O'Neill", "9002"});
    // Loading map 7 makes KC Nord the current centre, as the answers below show; the circuit and
    // station queries take no centre argument and depend on this call.
    ASSERT_EQ(QString(CVadro_stationen::lese_daten(7, true)), QString());
    struct SFall {
        const char* kreis;
        const char* uw;
        const char* station;
    };
    // K7 exists, but in the other centre, and K9 exists nowhere; both give empty text. INJEKTION
    // pasted into the statement would read skr = 'x' OR '1'='1', which is true for every row;
    // bound as a value it matches no circuit.
    for (const SFall& f : {SFall{"K'3", "Nord", "TS B"}, SFall{"K5", "Süd", "TS C"}, SFall{"K7", "", ""},
                           SFall{"K9", "", ""}, SFall{INJEKTION, "", ""}}) {
        SCOPED_TRACE(f.kreis);
        EXPECT_EQ(QString(CVadro_stationen::gib_uwnam(CQString(f.kreis))), QString::fromUtf8(f.uw));
        EXPECT_EQ(QString(CVadro_stationen::gib_stkabk(CQString(f.kreis), true)), QString::fromUtf8(f.station));
        // High voltage: no station names.
        EXPECT_EQ(QString(CVadro_stationen::gib_stkabk(CQString(f.kreis), false)), QString());
    }
    struct SStation {
        const char* name;
        bool nord;
        bool obrien;
    };
    // "TS" is the beginning of several names and still has to be unknown: the station name is
    // compared as a whole. The two flags hold the answer expected under each centre's map.
    const SStation stationen[] = {{"TS A", true, false},      {"TS B", true, false},   {"TS X", false, true},
                                  {"O'Neill", false, true},   {"TS", false, false},    {INJEKTION, false, false}};
    for (const SStation& s : stationen) EXPECT_EQ(CVadro_stationen::exist_stat(CQString(s.name)), s.nord) << s.name;
    // Another centre's map: its circuits and stations.
    ASSERT_EQ(QString(CVadro_stationen::lese_daten(8, true)), QString());
    for (const SStation& s : stationen) EXPECT_EQ(CVadro_stationen::exist_stat(CQString(s.name)), s.obrien) << s.name;
    // The same circuit gave Nord under map 7, so the answer follows the map loaded last and not
    // the first matching row of the table.
    EXPECT_EQ(QString(CVadro_stationen::gib_uwnam(CQString("K'3"))), QStringLiteral("Fremd"));
    EXPECT_EQ(QString(CVadro_stationen::gib_stkabk(CQString("K7"), true)), QStringLiteral("O'Neill"));
    // Without the table: reported, empty answers.
    sql("DROP TABLE ux_ms_trafo");
    CBVLogSammler log;
    // This circuit was found a moment ago. The empty answer shows that the query goes to the table
    // each time and keeps no copy of its own.
    EXPECT_EQ(QString(CVadro_stationen::gib_uwnam(CQString("K'3"))), QString());
    EXPECT_FALSE(CVadro_stationen::exist_stat(CQString("TS X")));
    EXPECT_TRUE(log.enthaelt(QStringLiteral("gib_uwnam: Fehler beim Zugriff auf Tabelle ux_ms_trafo"), 300))
        << log.alles().toStdString();
    EXPECT_TRUE(log.enthaelt(QStringLiteral("exist_stat: Fehler beim Zugriff auf Tabelle ux_ms_trafo"), 300));
}

TEST_P(VadroKundencenter, GebietsserviceUndMitarbeiter)
{
    if (!fbereit) return;
    for (const char* t : {"ux_gservice", "ux_gservicemitarbeiter"})
        sql(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(t)));
    sql("CREATE TABLE ux_gservice (stid INTEGER, servicegrp VARCHAR(80), gservice VARCHAR(80))");
    sql("CREATE TABLE ux_gservicemitarbeiter (stid INTEGER, gservice VARCHAR(80), worker VARCHAR(80))");
    // GS West is entered twice for one group to show that gib_gservice sorts but keeps duplicates;
    // KC Berg must stay out of the result.
    for (const auto& [gruppe, dienst] : std::vector<std::pair<QString, QString>>{
             {"KC O'Hafen", "GS West"}, {"KC O'Hafen", "GS Mitte"}, {"KC O'Hafen", "GS West"}, {"KC Berg", "GS Ost"}})
        sql("INSERT INTO ux_gservice VALUES (?, ?, ?)", {++fid, gruppe, dienst});
    // The name is a QVariant so that NULL can be stored. Of the five GS West rows two names
    // remain: Zander once, Albers without its blanks, and neither the empty nor the NULL name.
    for (const auto& [dienst, name] : std::vector<std::pair<QString, QVariant>>{{"GS West", "Zander"},
                                                                                {"GS West", " Albers "},
                                                                                {"GS West", "Zander"},
                                                                                {"GS West", ""},
                                                                                {"GS West", QVariant()},
                                                                                {"GS Ost", "Otto"}})
        sql("INSERT INTO ux_gservicemitarbeiter VALUES (?, ?, ?)", {++fid, dienst, name});
    EXPECT_EQ(CVadro_stationen::gib_gservice(CQString("KC O'Hafen")), (QStringList{"GS Mitte", "GS West", "GS West"}));
    EXPECT_EQ(CVadro_stationen::gib_mitarbeiter(CQString("GS West")), (QStringList{"Albers", "Zander"}));
    EXPECT_TRUE(CVadro_stationen::gib_gservice(CQString(INJEKTION)).isEmpty());
    EXPECT_TRUE(CVadro_stationen::gib_mitarbeiter(CQString(INJEKTION)).isEmpty());
    // An empty argument reads nothing: no report even without the tables.
    sql("DROP TABLE ux_gservice");
    // With both tables gone, a statement sent for an empty argument would leave an error in the
    // log, so the empty log below proves that none was sent.
    sql("DROP TABLE ux_gservicemitarbeiter");
    {
        CBVLogSammler log;
        EXPECT_TRUE(CVadro_stationen::gib_gservice(CQString()).isEmpty());
        EXPECT_TRUE(CVadro_stationen::gib_mitarbeiter(CQString()).isEmpty());
        EXPECT_TRUE(log.zeilen(300).isEmpty()) << log.alles().toStdString();
    }
    // A new collector, created after the inner one has ended, so that it holds just the messages
    // of the calls from here on.
    CBVLogSammler log;
    EXPECT_TRUE(CVadro_stationen::gib_gservice(CQString("KC O'Hafen")).isEmpty());
    EXPECT_TRUE(log.enthaelt(QStringLiteral("gib_gservice: Fehler beim Zugriff auf Tabelle ux_gservice"), 300))
        << log.alles().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, VadroKundencenter,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB));

}  // namespace

namespace {

// Table and column names of the description that are no plain SQL names
// never enter a statement (the description keeps only plain names): the
// query fails and is reported, nothing is found, even where the text would
// make valid SQL.
TEST(VadroBeschreibungsnamen, UnzulaessigeNamenWerdenNichtEingesetzt)
{
    orvesta::test::TempArbeitsverzeichnis verzeichnis;
    CBVTestMiscDaten misc;
    CBoxSchliesser boxen;
    struct SFall {
        const char* tabelle;
        const char* spalte;
    };
    // The first case is the control with plain names. "ux_gservice g" would be a valid table with
    // an alias, and the third text would end the column list and comment out the rest of the line;
    // both could find the row if they were pasted in.
    for (const SFall& f : {SFall{"ux_gservice", "gservice"}, SFall{"ux_gservice g", "gservice"},
                           SFall{"ux_gservice", "gservice FROM ux_gservice --"}}) {
        SCOPED_TRACE(f.tabelle + std::string(" / ") + f.spalte);
        const QString beschreibung =
            QStringLiteral("versionsnummer;004\n"
                           "edbt_allg;t_allg;edba_stid;r;ID;stid\n"
                           "edbt_stoe;t_stoe;edbs_stid;r;ID;stid\n"
                           "edbt_netze;t_netze;edbn_netzid;r;ID;netzid\n"
                           "edbt_vadro_gservice;%1;edbc_stid;r;ID;stid\n"
                           "edbt_vadro_gservice;;edbc_servicegrp;s;Servicegrp;servicegrp;;80\n"
                           "edbt_vadro_gservice;;edbc_gservice;s;Gservice;%2;;80\n")
                .arg(QLatin1String(f.tabelle), QLatin1String(f.spalte));
        // Created inside the loop, so each case gets its own description and an empty database.
        CZevavTestDatenbank db(CZevavTestDatenbank::SQLite, beschreibung, true);
        ASSERT_TRUE(db.ist_bereit()) << db.gib_fehler().toStdString();
        // The table is created under its real name, whatever the description says. The row is thus
        // there to be found in all three cases, and an empty answer can't come from missing data.
        ASSERT_TRUE(db.sql("CREATE TABLE ux_gservice (stid INTEGER, servicegrp VARCHAR(80), gservice VARCHAR(80))"));
        ASSERT_TRUE(db.sql("INSERT INTO ux_gservice VALUES (1, 'KC', 'GS West')"));
        const bool zulaessig = QString::fromUtf8(f.tabelle) == QLatin1String("ux_gservice") &&
                               QString::fromUtf8(f.spalte) == QLatin1String("gservice");
        CBVLogSammler log;
        EXPECT_EQ(CVadro_stationen::gib_gservice(CQString("KC")),
                  zulaessig ? QStringList{"GS West"} : QStringList());
        // The error has to appear exactly when the names are refused: an empty list without a
        // report fails as well, and so does a report in the control case.
        EXPECT_EQ(log.enthaelt(QStringLiteral("gib_gservice: Fehler beim Zugriff auf Tabelle"), 300), !zulaessig)
            << log.alles().toStdString();
    }
}

}  // namespace
