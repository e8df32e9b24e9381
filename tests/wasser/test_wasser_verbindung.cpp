// The process-wide water connection: connect from the settings on
// SQLite and MariaDB, the tables made usable, the database object and its
// description kept across a disconnect, the failures that leave no
// connection (a failed table creation among them), the port and debug level
// handed on, and the exchange of connections.
#include "wasser/wasser_verbindung.h"
#include "tests/wasser/test_wasser_verbindung_hilfen.h"
#include "tests/sektor/sektor_testadministrator.h"
#include "tests/support/boxantworten.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/shell/widgethilfen.h"
#include "users/db/cbvdatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

class WasserVerbindungTest : public ::testing::TestWithParam<EWasserArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == EWasserArt::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fdb = std::make_unique<CWasserVerbindungsDb>(GetParam());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    void TearDown() override { fdb.reset(); }

    TempArbeitsverzeichnis fverz;
    std::unique_ptr<CWasserVerbindungsDb> fdb;
};

TEST_P(WasserVerbindungTest, VerbindenLegtTabellenAnUndTrennenBehaeltDatenbankobjektUndBeschreibung)
{
    setze_wasser_sql_debuglevel(2);
    ASSERT_TRUE(verbinde_wasser_db());
    ASSERT_TRUE(ist_wasser_db_verbunden());
    // The level in force when connecting reaches the new connection.
    EXPECT_EQ(gib_wasser_verbindung()->gib_sql_debug(), 2);
    setze_wasser_sql_debuglevel(0);
    CWasserDataBase* db = gib_wasser_datenbank();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->gib_verbindung(), gib_wasser_verbindung());
    const CDBDatenstruktur* beschreibung = db->gib_datenstruktur();
    ASSERT_NE(beschreibung, nullptr);
    for (unsigned int t : {e_t_wassernetze, e_t_wasserstoerungen, e_t_wasserdocuments})
        EXPECT_EQ(wasser_tabellenzeilen(t), 0) << t;

    trenne_wasser_db();
    EXPECT_FALSE(ist_wasser_db_verbunden());
    EXPECT_EQ(gib_wasser_verbindung(), nullptr);
    ASSERT_EQ(gib_wasser_datenbank(), db);
    EXPECT_EQ(db->gib_verbindung(), nullptr);
    EXPECT_EQ(db->gib_datenstruktur(), beschreibung);

    // Connecting again hands the new connection to the same object, which
    // keeps its description.
    ASSERT_TRUE(verbinde_wasser_db());
    EXPECT_EQ(gib_wasser_datenbank(), db);
    EXPECT_EQ(db->gib_verbindung(), gib_wasser_verbindung());
    EXPECT_EQ(db->gib_datenstruktur(), beschreibung);
}

INSTANTIATE_TEST_SUITE_P(Wasser, WasserVerbindungTest, ::testing::Values(EWasserArt::SQLite, EWasserArt::MariaDB), wasser_art_name);

class WasserVerbindungFehler : public ::testing::Test {
protected:
    TempArbeitsverzeichnis fverz;
    CWasserVerbindungsDb fdb{EWasserArt::SQLite};
};

TEST_F(WasserVerbindungFehler, OhneHostOderOhneDateiBleibtKeineVerbindung)
{
    struct SFall {
        const char* treiber;
        const char* host;
        const char* name;
    };
    const SFall faelle[] = {
        {"QMYSQL", "", "wasser"},
        {"QODBC", "", "wasser"},
        {"", "", "wasser"},
        {"QSQLITE", "", "/gibt/es/nicht/wasser.sqlite"},
    };
    for (const SFall& fall : faelle) {
        setze_wasser_db_treiber(CQString(fall.treiber));
        setze_wasser_db_host(CQString(fall.host));
        setze_wasser_db_name(CQString(fall.name));
        CBoxAntworten boxen;
        EXPECT_FALSE(verbinde_wasser_db()) << fall.treiber;
        EXPECT_FALSE(ist_wasser_db_verbunden()) << fall.treiber;
        EXPECT_EQ(gib_wasser_verbindung(), nullptr) << fall.treiber;
        EXPECT_FALSE(ist_wartecursor_an()) << fall.treiber;
    }
}

TEST_F(WasserVerbindungFehler, DateiartenBrauchenKeinenHost)
{
    setze_wasser_db_host(CQString());
    EXPECT_TRUE(verbinde_wasser_db());
    EXPECT_FALSE(ist_wartecursor_an());
}

TEST_F(WasserVerbindungFehler, GeschlosseneBenutzerverwaltungVerhindertDasVerbinden)
{
    CSektorTestAdministrator verwaltung(true);
    ASSERT_FALSE(ist_bv_datenbank_offen());
    CBoxAntworten boxen;
    EXPECT_FALSE(verbinde_wasser_db());
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Benutzerverwaltungs-Datenbank ist nicht verbunden !")});
    EXPECT_EQ(gib_wasser_verbindung(), nullptr);
}

TEST_F(WasserVerbindungFehler, NurGesetztePortangabenWerdenWeitergegeben)
{
    const std::pair<unsigned int, int> faelle[] = {{0u, 99999999}, {99999999u, 99999999}, {4711u, 4711}};
    for (const auto& [port, erwartet] : faelle) {
        gib_sv_wasser_db_db_port().setze_wert(port);
        ASSERT_TRUE(verbinde_wasser_db()) << port;
        EXPECT_EQ(gib_wasser_verbindung()->gib_port(), erwartet) << port;
        trenne_wasser_db();
    }
}

// A water table name taken by a view that cannot be read: the
// table can neither be counted nor created.
void sperre_tabellennamen()
{
    ASSERT_TRUE(verbinde_wasser_db());
    const QString name = gib_wasser_datenbank()->gib_tabellenname(e_t_wasserdocuments);
    QSqlQuery q(gib_wasser_verbindung()->gib_qsqldatabase());
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE %1").arg(name)));
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM gibt_es_nicht").arg(name)));
    q.finish();
    trenne_wasser_db();
}

TEST_F(WasserVerbindungFehler, MisslungenesTabellenanlegenLaesstDasVerbindenScheitern)
{
    sperre_tabellennamen();
    for (bool autotest : {false, true}) {
        setze_wasser_db_autotest(autotest);
        CBoxAntworten boxen;
        EXPECT_FALSE(verbinde_wasser_db()) << autotest;
        EXPECT_FALSE(ist_wasser_db_verbunden()) << autotest;
        EXPECT_FALSE(ist_wartecursor_an()) << autotest;
    }
    setze_wasser_db_autotest(false);
}

TEST_F(WasserVerbindungFehler, TauschenEntferntDieAlteUndSetztDieNeueVerbindung)
{
    ASSERT_TRUE(verbinde_wasser_db());
    CCDataBase* alt = gib_wasser_verbindung();
    CWasserDataBase* db = gib_wasser_datenbank();
    auto* neu = new CCDataBase(gib_wasser_db_treiber(), CQString("Wasser-Test"), CQString("Wasser-Test"), true);
    neu->setze_datenbankname(gib_wasser_db_name());
    QString fehler;
    ASSERT_TRUE(neu->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();

    setze_wasser_verbindung(neu);
    EXPECT_EQ(gib_wasser_verbindung(), neu);
    EXPECT_EQ(db->gib_verbindung(), neu);
    tausche_wasser_verbindung(neu, alt);
    EXPECT_EQ(gib_wasser_verbindung(), alt);
    EXPECT_EQ(db->gib_verbindung(), alt);
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("Wasser-Test")));
    EXPECT_TRUE(ist_wasser_db_verbunden());
}

TEST_F(WasserVerbindungFehler, KennwortWirdNurVerschluesseltGespeichert)
{
    setze_wasser_db_passwort(CQString(" ge heim "));
    EXPECT_NE(gib_sv_wasser_db_db_passwort().gib_qwert(), QStringLiteral(" ge heim "));
    EXPECT_FALSE(gib_sv_wasser_db_db_passwort().gib_qwert().contains(QStringLiteral("heim")));
    EXPECT_EQ(gib_wasser_db_passwort(), QStringLiteral(" ge heim "));
    setze_wasser_db_passwort(CQString());
}

TEST_F(WasserVerbindungFehler, VerbindungTraegtDieNamenDesWassersektors)
{
    ASSERT_TRUE(verbinde_wasser_db());
    EXPECT_TRUE(QSqlDatabase::contains(QStringLiteral("Wasser")));
    EXPECT_EQ(QString(gib_wasser_verbindung()->gib_verbindungsname()), QStringLiteral("Wasser"));
    trenne_wasser_db();
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("Wasser")));
}

TEST_F(WasserVerbindungFehler, DebugstufeWirdBegrenztUndErreichtDieOffeneVerbindung)
{
    ASSERT_TRUE(verbinde_wasser_db());
    const std::pair<int, int> faelle[] = {{3, 3}, {9, 4}, {-2, 0}};
    for (const auto& [stufe, erwartet] : faelle) {
        setze_wasser_sql_debuglevel(stufe);
        EXPECT_EQ(gib_wasser_sql_debuglevel(), erwartet) << stufe;
        EXPECT_EQ(gib_wasser_verbindung()->gib_sql_debug(), erwartet) << stufe;
    }
    setze_wasser_sql_debuglevel(0);
}

}  // namespace
}  // namespace orvesta::test
