// The asset-simulation database layer, the module's database state and the
// connect of both databases from their settings, on SQLite and MariaDB.
#include "asset/engine/asset_einstellungen.h"
#include "asset/engine/asset_verbindungen.h"
#include "asset/engine/asset_zustand.h"
#include "asset/engine/cassetsimulationdatabase.h"
#include "damage/csedatabase.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/asset/engine/simulation_testdatenbank.h"
#include "tests/asset/menge_testdatenbank.h"
#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <QUuid>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

// Drives the asset-simulation database layer from its identifier table and description file up to
// live connections. The plain tests cover what needs no open connection: lookup of names, reading
// the description, settings and refused connects. The parameterised tests run once per database
// kind: a CSimulationsTestDb is built, bereit() is asked, then the module connects and the test
// looks at the result through Qt's own connection as well as through the layer. Settings, the
// connection state and the user administration switch are shared by the whole process, so tests
// that change the switch set it back before they go on.
const char* const kSim = "/AssetSimulation/SimulationsDatenbank/";

// Numbers are written unsigned here but gib_enum() results are compared as int32_t, hence the cast
// in the loop. The largest value, 99999999, lies well below the int32_t limit of 2147483647, so
// the cast changes nothing.
struct CKennung {
    const char* name;
    unsigned int nummer;
};

// The identifiers that the other asset Parts rely on.
TEST(AssetSimulationKennungen, ExakteNamenUndUnbekannte)
{
    // No description is read before the lookups, so the names must resolve on a freshly
    // constructed object.
    CAssetSimulationDataBase db;
    // Some numbers occur twice on purpose: 92 belongs to e_sc_e_maltersmodell and to
    // e_km_s_nummer, so a number identifies a column only together with its table. The lookup is
    // exact, so upper case or a trailing blank gives the undefined value. The table
    // e_t_mengengeruest is undefined here because it belongs to the quantity database.
    const CKennung faelle[] = {
        {"e_t_alterungsmodelle", 0}, {"e_t_scenarios", 3}, {"e_t_sceneergebnisse", 9},
        {"e_am_r_id", 11},           {"e_ergs_r_id", 20},  {"e_serg_d_rueckstau", 500},
        {"e_sc_e_maltersmodell", 92}, {"e_km_s_nummer", 92}, {"e_serg_v_erstelldatum", 91},
        {"e_km_s_evunr", 91},         {"e_kd_g_ersatz", 114}, {"e_sber_x_protokoll", 203},
        {"E_T_SCENARIOS", 99999999},  {"e_t_scenarios ", 99999999}, {"", 99999999},
        {"e_t_mengengeruest", 99999999},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(db.gib_enum(CQString(f.name)), static_cast<int32_t>(f.nummer)) << f.name;
    }
    // Callers can compare against this value to detect an unknown name, as it equals what the
    // failed lookups above return.
    EXPECT_EQ(db.gib_enum_undefiniert(), 99999999);
}

TEST(AssetSimulationBeschreibung, GelieferteDateiOhneFehlerzeile)
{
    CMengeTestMisc misc;
    // The copy lands in the working directory under its plain name, where the layer looks for it.
    // Without it the read below has nothing to open.
    ASSERT_TRUE(kopiere_support_datei(QStringLiteral("asset_simulation_data.inf")));
    // The capture has to exist before the read, otherwise the lines logged while parsing would be
    // missed.
    CLogMitschnitt log;
    CAssetSimulationDataBase db;
    ASSERT_TRUE(db.lese_datenbankbeschreibung());
    for (const QString& z : log.zeilen) EXPECT_FALSE(z.startsWith(QLatin1String("ERROR"))) << z.toStdString();
    const CDBDatenstruktur* s = db.gib_datenstruktur();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->gib_fehlertext().isEmpty());
    ASSERT_EQ(s->gib_tabellen().size(), 10u);
    // Every table has its record id as key column, numbered 11 to 20.
    for (unsigned int nr = 0; nr < 10; ++nr) {
        const CDBTabelle* t = s->finde_tabelle(nr);
        ASSERT_NE(t, nullptr) << nr;
        // Key number is 11 plus table number: table 3, the scenarios, has key 14 and the last one,
        // table 9, has key 20. Later tests write 14 and 17 directly and depend on this rule.
        EXPECT_EQ(t->gib_id_spalte(), 11 + nr) << nr;
    }
    // One number, two tables, two columns.
    EXPECT_NE(s->finde_tabelle(e_t_simuergebnisse)->gib_spaltenname(91),
              s->finde_tabelle(e_t_kostenmodelle)->gib_spaltenname(91));
    // Column 500 is the one that e_serg_d_rueckstau names in the identifier table, so this ties
    // the number in code to the name in the description file.
    EXPECT_EQ(s->finde_tabelle(e_t_simuergebnisse)->gib_spaltenname(500), CQString("rueckstau"));
}

TEST(AssetSimulationBeschreibung, FalscheVersionWirdAbgelehnt)
{
    CMengeTestMisc misc;
    ASSERT_TRUE(kopiere_support_datei(QStringLiteral("asset_simulation_data.inf")));
    QFile datei(QStringLiteral("asset_simulation_data.inf"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(datei.readAll());
    // QFile refuses to open a file object that is still open, so the read handle is closed before
    // the same object is opened for writing.
    datei.close();
    // Only the version entry changes. If the delivered file no longer held 001, replace() would do
    // nothing, the read would succeed and the check for a refusal would fail, so this test must
    // follow a version change.
    text.replace(QStringLiteral("versionsnummer;001"), QStringLiteral("versionsnummer;007"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(text.toUtf8());
    datei.close();

    CBoxAntworten boxen;
    CAssetSimulationDataBase db;
    EXPECT_FALSE(db.lese_datenbankbeschreibung());
    // A rejected description leaves no structure at all, not a partly filled one, so a null
    // pointer tells callers that nothing was loaded.
    EXPECT_EQ(db.gib_datenstruktur(), nullptr);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_TRUE(boxen.texte().first().contains(QLatin1String("Falsche Versionsnummer '007'")));
    // Overwrites the altered copy with the delivered file, since later tests in the same working
    // directory would otherwise find version 007.
    ASSERT_TRUE(kopiere_support_datei(QStringLiteral("asset_simulation_data.inf")));
}

TEST(AssetSimulationEinstellungen, PasswortNurVerschluesselt)
{
    const auto& e = gib_simulationsdatenbank_einstellungen();
    ASSERT_TRUE(e.setze_db_passwort(CQString("Geheim-123")));
    // Reads the raw setting by its path, past the accessor that decrypts, so that the stored form
    // itself can be examined.
    const CQString gespeichert = gib_text_einstellung(std::string(kSim) + "DB-Passwort");
    EXPECT_FALSE(gespeichert.isEmpty());
    EXPECT_FALSE(gespeichert.contains(QLatin1String("Geheim")));
    EXPECT_EQ(e.gib_db_passwort(), CQString("Geheim-123"));
    // An empty password is stored as empty text and not as the encrypted form of nothing, so an
    // unset password can be recognised from the raw setting.
    ASSERT_TRUE(e.setze_db_passwort(CQString()));
    EXPECT_TRUE(gib_text_einstellung(std::string(kSim) + "DB-Passwort").isEmpty());
}

TEST(AssetSimulationEinstellungen, KommastellenAusDerEinstellung)
{
    registriere_asset_einstellungen();
    // Positive values pass through unchanged, such as 4 and 12, while 0 and -2 are replaced by 9.
    const struct {
        int wert;
        int erwartet;
    } faelle[] = {{4, 4}, {0, 9}, {-2, 9}, {12, 12}};
    for (const auto& f : faelle) {
        ASSERT_TRUE(setze_einstellung_wert("/AssetSimulation/Alterungsmodelle/Kommastellen", f.wert));
        EXPECT_EQ(lies_asset_kommastellen(), f.erwartet) << f.wert;
        // The read function also stores its result in this global, so it has to run before the
        // global is checked.
        EXPECT_EQ(asset_kommastellen, f.erwartet);
    }
}

TEST(AssetSimulationVerbindung, OhneHostKeineVerbindung)
{
    CSimulationsTestDb db(CSimulationsTestDb::SQLite);
    const auto& e = gib_simulationsdatenbank_einstellungen();
    // The test database is built with SQLite first and its settings are then changed to a server
    // driver with an empty host. That combination has to be refused before a connection object is
    // kept.
    e.setze_db_treiber(CQString("QMYSQL"));
    e.setze_db_host(CQString());
    EXPECT_FALSE(verbinde_simulationsdatenbank());
    EXPECT_FALSE(ist_simulationsdatenbank_verbunden());
    EXPECT_EQ(gib_simulationsdatenbank_zustand().verbindung, nullptr);
}

TEST(AssetSimulationVerbindung, GeschlosseneBenutzerverwaltungVerhindertVerbindung)
{
    CSimulationsTestDb db(CSimulationsTestDb::SQLite);
    CBoxAntworten boxen;
    setze_mit_benutzerverwaltung(true);
    // The result is kept in a local so that the switch can be turned off before anything is
    // checked. A failing ASSERT leaves the body at once and would otherwise leave user
    // administration on for the following tests.
    const bool verbunden = verbinde_simulationsdatenbank();
    setze_mit_benutzerverwaltung(false);
    EXPECT_FALSE(verbunden);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte().first(), QStringLiteral("Benutzerverwaltungs-Datenbank ist nicht verbunden !"));
}

// Collects the output of both line methods in one list, so the order of the lines is kept
// whichever method the layer calls. The integer argument of each is dropped because the tests
// compare text only.
class CZeilenMitschrift : public CCBaseLog {
public:
    explicit CZeilenMitschrift(QWidget* eigner) : CCBaseLog(eigner) {}
    void neue_textzeile(const CQString& text, int) override { zeilen << text; }
    void schreibe_zeile(const CQString& text, const int&) override { zeilen << text; }
    void thread_beendet() override {}
    QStringList zeilen;
};

TEST(AssetSimulationSqlBefehle, OhneVerbindungNurKopfUndSchluss)
{
    CAssetSimulationDataBase db;
    // Declared before the log, so it is destroyed after it: the log was given this widget as its
    // owner.
    QWidget eigner;
    CZeilenMitschrift log(&eigner);
    db.schreibe_sql_befehle(&log, CQString("SQL Asset"));
    // Without a connection there is neither a line for the kind of database nor a CREATE
    // statement. What remains is the title line and the two closing lines.
    EXPECT_EQ(log.zeilen, (QStringList{"-- REM SQL Asset", "-- REM", "-- REM"}));
}

// Carries nothing but the database kind. Each test builds its own CSimulationsTestDb from
// GetParam(), so nothing is handed from one test to the next through the fixture.
class AssetSimulationDb : public ::testing::TestWithParam<CSimulationsTestDb::EArt> {};

TEST_P(AssetSimulationDb, VerbindenLegtAlleTabellenAnUndTrennen)
{
    CSimulationsTestDb db(GetParam());
    // A missing MariaDB server skips the test, but SQLite needs no server, so its absence is a
    // failure. Both macros return from the body, so the code below runs with a ready database.
    if (!db.bereit()) {
        if (GetParam() == CSimulationsTestDb::MariaDB) GTEST_SKIP() << db.grund().toStdString();
        FAIL() << db.grund().toStdString();
    }
    CLogMitschnitt log;
    // Connecting also creates the tables: no other call stands between this one and the check of
    // the table list.
    ASSERT_TRUE(verbinde_simulationsdatenbank());
    EXPECT_TRUE(ist_simulationsdatenbank_verbunden());
    ASSERT_NE(gib_asset_simulation_datenbank(), nullptr);
    // Compares addresses: the layer has to work on the very connection that the module state owns,
    // not on a second one.
    EXPECT_EQ(gib_asset_simulation_datenbank()->gib_verbindung(), gib_simulationsdatenbank_zustand().verbindung.get());
    // Asks Qt for the table list instead of the layer under test. The comparison ignores case
    // because a server may store table names in lower case.
    const QStringList vorhanden = CSimulationsTestDb::qdb().tables();
    for (unsigned int nr = 0; nr < 10; ++nr)
        EXPECT_TRUE(vorhanden.contains(CSimulationsTestDb::tabelle(nr), Qt::CaseInsensitive)) << nr;
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("INFO|Verbindung zur Datenbank aufgebaut (Asset-Simulation)")));
    // The password never reaches the log.
    if (GetParam() == CSimulationsTestDb::MariaDB && !db.zugang().passwort.isEmpty())
        for (const QString& z : log.zeilen) EXPECT_FALSE(z.contains(db.zugang().passwort)) << z.toStdString();

    // A row written and read back through the described names.
    const QString sc = CSimulationsTestDb::tabelle(e_t_scenarios);
    EXPECT_TRUE(fuehre_test_sql_aus(CSimulationsTestDb::qdb(),
                                    QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (1, 'Szenario A', 2024)")
                                        .arg(sc, CSimulationsTestDb::spalte(e_t_scenarios, 14),
                                             CSimulationsTestDb::spalte(e_t_scenarios, 61),
                                             CSimulationsTestDb::spalte(e_t_scenarios, 62))));
    EXPECT_EQ(lese_test_zeilen(CSimulationsTestDb::qdb(), QStringLiteral("SELECT %1 FROM %2")
                                                              .arg(CSimulationsTestDb::spalte(e_t_scenarios, 61), sc))
                  .size(),
              1u);

    trenne_simulationsdatenbank();
    EXPECT_FALSE(ist_simulationsdatenbank_verbunden());
    // The layer object outlives the connection, so its pointer must be cleared. Otherwise it would
    // still point to the connection that was released.
    EXPECT_EQ(gib_asset_simulation_datenbank()->gib_verbindung(), nullptr);
    EXPECT_FALSE(assetsim::pruefe_db_verbunden(false));
}

TEST_P(AssetSimulationDb, FehlendeSpalteNurMitTabellenpruefungErgaenzt)
{
    CSimulationsTestDb db(GetParam());
    if (!db.bereit()) {
        if (GetParam() == CSimulationsTestDb::MariaDB) GTEST_SKIP() << db.grund().toStdString();
        FAIL() << db.grund().toStdString();
    }
    ASSERT_TRUE(verbinde_simulationsdatenbank());
    const QString km = CSimulationsTestDb::tabelle(e_t_kostenmodelle);
    const QString name = CSimulationsTestDb::spalte(e_t_kostenmodelle, 93);
    // The table again with its key column only.
    ASSERT_TRUE(fuehre_test_sql_aus(CSimulationsTestDb::qdb(), QStringLiteral("DROP TABLE %1").arg(km)));
    // Key 17 belongs to table 6 by the rule 11 plus table number. Column 93, which the test probes
    // for, is left out.
    ASSERT_TRUE(fuehre_test_sql_aus(CSimulationsTestDb::qdb(), QStringLiteral("CREATE TABLE %1 (%2 INT)")
                                                                   .arg(km, CSimulationsTestDb::spalte(e_t_kostenmodelle, 17))));
    CAssetSimulationDataBase* layer = gib_asset_simulation_datenbank();
    // All ten tables exist, so this call has nothing to create. It returns false and does not look
    // for missing columns.
    EXPECT_FALSE(layer->erzeuge_fehlende_tabellen(nullptr));
    // Selecting an unknown column makes exec() fail, while an existing column succeeds even on an
    // empty table, so no row is needed to probe for it.
    auto hat_spalte = [&] {
        QSqlQuery q(CSimulationsTestDb::qdb());
        return q.exec(QStringLiteral("SELECT %1 FROM %2").arg(name, km));
    };
    EXPECT_FALSE(hat_spalte());
    // Check off: passes without looking.
    QStringList meldungen{QStringLiteral("alt")};
    // With the check switched off the result is true although the column is missing, and the list
    // passed in keeps its old entry. True therefore does not prove that the tables are complete.
    EXPECT_TRUE(layer->pruefe_datenbanktabellen(&meldungen));
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("alt")});
    EXPECT_FALSE(hat_spalte());
    setze_autotest_simulationsdatenbank(true);
    // The same call now compares the columns with the description and adds the missing one.
    EXPECT_TRUE(layer->pruefe_datenbanktabellen(&meldungen));
    EXPECT_TRUE(hat_spalte());
}

TEST_P(AssetSimulationDb, LoeschenUndNeuaufbauNurFuerAdministratoren)
{
    CSimulationsTestDb db(GetParam());
    if (!db.bereit()) {
        if (GetParam() == CSimulationsTestDb::MariaDB) GTEST_SKIP() << db.grund().toStdString();
        FAIL() << db.grund().toStdString();
    }
    ASSERT_TRUE(verbinde_simulationsdatenbank());
    const QString sc = CSimulationsTestDb::tabelle(e_t_scenarios);
    const QString id = CSimulationsTestDb::spalte(e_t_scenarios, 14);
    // A marker row: if a refused delete or rebuild did run after all, the count would drop to 0.
    ASSERT_TRUE(fuehre_test_sql_aus(CSimulationsTestDb::qdb(), QStringLiteral("INSERT INTO %1 (%2) VALUES (5)").arg(sc, id)));
    auto zeilen = [&] {
        return lese_test_zeilen(CSimulationsTestDb::qdb(), QStringLiteral("SELECT %1 FROM %2").arg(id, sc)).size();
    };
    CAssetSimulationDataBase* layer = gib_asset_simulation_datenbank();
    // User administration on, its database closed: nobody is administrator.
    setze_mit_benutzerverwaltung(true);
    EXPECT_FALSE(assetsim::darf_datenbank_verwalten());
    EXPECT_FALSE(layer->LoescheDaten());
    EXPECT_FALSE(layer->baue_tabellen_neu_auf(true));
    // The checks made while the switch is on are EXPECTs, which do not leave the body, so this
    // line is reached even when one fails.
    setze_mit_benutzerverwaltung(false);
    EXPECT_EQ(zeilen(), 1u);

    EXPECT_TRUE(layer->LoescheDaten());
    EXPECT_EQ(zeilen(), 0u);
    // Succeeds only if LoescheDaten() removed the rows and kept the table. The new row also lets
    // the rebuild show its own effect, as the table would otherwise be empty already.
    ASSERT_TRUE(fuehre_test_sql_aus(CSimulationsTestDb::qdb(), QStringLiteral("INSERT INTO %1 (%2) VALUES (6)").arg(sc, id)));
    EXPECT_TRUE(layer->baue_tabellen_neu_auf(true));
    EXPECT_EQ(zeilen(), 0u);
    for (unsigned int nr = 0; nr < 10; ++nr)
        EXPECT_TRUE(layer->pruefe_tabelle(static_cast<int>(nr), nullptr, nullptr)) << nr;
}

TEST_P(AssetSimulationDb, MengendatenbankMitSchadensbeschreibung)
{
    CSimulationsTestDb sim(GetParam());
    if (!sim.bereit()) {
        if (GetParam() == CSimulationsTestDb::MariaDB) GTEST_SKIP() << sim.grund().toStdString();
        FAIL() << sim.grund().toStdString();
    }
    // The quantity database on the same database as the simulation one.
    const auto& s = gib_simulationsdatenbank_einstellungen();
    const auto& m = gib_mengendatenbank_einstellungen();
    // All settings are copied before the connect, which takes its target from them. The port goes
    // through its settings path instead of a setter.
    m.setze_db_treiber(s.gib_db_treiber());
    m.setze_db_name(s.gib_db_name());
    m.setze_db_host(s.gib_db_host());
    m.setze_db_user(s.gib_db_user());
    m.setze_db_passwort(s.gib_db_passwort());
    setze_einstellung_wert("/AssetSimulation/Mengengeruest/DB-Port", s.gib_db_port());
    CLogMitschnitt log;
    ASSERT_TRUE(verbinde_mengendatenbank());
    EXPECT_TRUE(ist_mengendatenbank_verbunden());
    ASSERT_NE(gib_mengendatenbank(), nullptr);
    // The simulation layer does not know e_t_mengengeruest, so the name has to come from the
    // description held by the quantity layer.
    const QString menge = gib_mengendatenbank()->gib_datenstruktur()->gib_tabellenname(e_t_mengengeruest);
    EXPECT_TRUE(gib_mengendatenbank_zustand().verbindung->gib_qsqldatabase().tables().contains(menge, Qt::CaseInsensitive));
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("INFO|Verbindung zur Datenbank aufgebaut (Asset-Mengengerüst)")));
    trenne_mengendatenbank();
    EXPECT_FALSE(ist_mengendatenbank_verbunden());
    EXPECT_EQ(gib_mengendatenbank()->gib_verbindung(), nullptr);
}

TEST_P(AssetSimulationDb, SqlBefehleWerdenGeschriebenNichtAusgefuehrt)
{
    CSimulationsTestDb db(GetParam());
    if (!db.bereit()) {
        if (GetParam() == CSimulationsTestDb::MariaDB) GTEST_SKIP() << db.grund().toStdString();
        FAIL() << db.grund().toStdString();
    }
    ASSERT_TRUE(verbinde_simulationsdatenbank());
    const QString sber = CSimulationsTestDb::tabelle(e_t_simuberechnungen);
    // One table is removed so that an executed CREATE would be noticed at the end. With all ten
    // present, running the statements could go unseen.
    ASSERT_TRUE(fuehre_test_sql_aus(CSimulationsTestDb::qdb(), QStringLiteral("DROP TABLE %1").arg(sber)));
    QWidget eigner;
    CZeilenMitschrift log(&eigner);
    gib_asset_simulation_datenbank()->schreibe_sql_befehle(&log, CQString("SQL Asset"));
    // Guards the at() calls below, which must not be given an index past the end of the list.
    ASSERT_GE(log.zeilen.size(), 6);
    EXPECT_EQ(log.zeilen.at(0), QStringLiteral("-- REM SQL Asset"));
    EXPECT_TRUE(log.zeilen.at(1).startsWith(QLatin1String("-- REM Art der Datenbank: ")));
    // Each table must have exactly one CREATE line, whether or not it exists at present. The blank
    // and bracket after the name keep a table whose name begins with another one's name from being
    // counted twice.
    for (unsigned int nr = 0; nr < 10; ++nr)
        EXPECT_EQ(log.zeilen.filter(QStringLiteral("CREATE TABLE %1 (").arg(CSimulationsTestDb::tabelle(nr))).size(), 1)
            << nr;
    EXPECT_EQ(log.zeilen.mid(log.zeilen.size() - 2), (QStringList{"-- REM", "-- REM"}));
    EXPECT_FALSE(CSimulationsTestDb::qdb().tables().contains(sber, Qt::CaseInsensitive));
}

// Runs every TEST_P of this fixture once for each kind of database.
INSTANTIATE_TEST_SUITE_P(Art, AssetSimulationDb,
                         ::testing::Values(CSimulationsTestDb::SQLite, CSimulationsTestDb::MariaDB),
                         [](const ::testing::TestParamInfo<CSimulationsTestDb::EArt>& info) {
                             // googletest appends this text to the test name and accepts only
                             // letters, digits and underscores in it.
                             return std::string(info.param == CSimulationsTestDb::SQLite ? "SQLite" : "MariaDB");
                         });

}  // namespace
