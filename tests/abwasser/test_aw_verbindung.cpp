// The process-wide sewage connection: connect from the settings on SQLite
// and MariaDB, the tables made usable, the database object kept across a
// disconnect, the failures that leave no connection (a failed table
// creation among them), and the exchange of connections.
#include "abwasser/aw_verbindung.h"
#include "tests/abwasser/test_aw_verbindung_hilfen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbanktyp.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

int tabellenzeilen(unsigned int tabelle)
{
    CAWDataBase* db = gib_aw_datenbank();
    QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db->gib_tabellenname(tabelle))) || !q.next())
        return -1;
    return q.value(0).toInt();
}

TEST_P(AWVerbindungTest, VerbindenLegtTabellenAnUndTrennenBehaeltDasDatenbankobjekt)
{
    setze_aw_sql_debuglevel(0);
    ASSERT_TRUE(verbinde_aw_datenbank());
    ASSERT_TRUE(ist_aw_db_verbunden());
    CAWDataBase* db = gib_aw_datenbank();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->gib_verbindung(), gib_aw_db_verbindung());
    EXPECT_NE(db->gib_datenstruktur(), nullptr);
    for (unsigned int t : {e_t_AWnetze, e_t_AWstoerungen, e_t_AWdocuments})
        EXPECT_EQ(tabellenzeilen(t), 0) << t;
    // A changed debug level reaches the open connection at once.
    setze_aw_sql_debuglevel(3);
    EXPECT_EQ(gib_aw_db_verbindung()->gib_sql_debug(), 3);
    setze_aw_sql_debuglevel(9);
    EXPECT_EQ(gib_aw_sql_debuglevel(), 4);
    setze_aw_sql_debuglevel(0);

    trenne_aw_datenbank();
    EXPECT_FALSE(ist_aw_db_verbunden());
    EXPECT_EQ(gib_aw_db_verbindung(), nullptr);
    ASSERT_EQ(gib_aw_datenbank(), db);
    EXPECT_EQ(db->gib_verbindung(), nullptr);
    EXPECT_NE(db->gib_datenstruktur(), nullptr);

    // Connecting again finds the tables.
    ASSERT_TRUE(verbinde_aw_datenbank());
    EXPECT_EQ(gib_aw_datenbank(), db);
    EXPECT_EQ(db->gib_verbindung(), gib_aw_db_verbindung());
}

INSTANTIATE_TEST_SUITE_P(AW, AWVerbindungTest, ::testing::Values(EAWArt::SQLite, EAWArt::MariaDB), aw_art_name);

class AWVerbindungFehler : public ::testing::Test {
protected:
    TempArbeitsverzeichnis fverz;
    CAWVerbindungsDb fdb{EAWArt::SQLite};
};

TEST_F(AWVerbindungFehler, OhneHostOderOhneDateiBleibtKeineVerbindung)
{
    struct SFall {
        const char* treiber;
        const char* host;
        const char* name;
    };
    const SFall faelle[] = {
        {"QMYSQL", "", "abwasser"},
        {"QODBC", "", "abwasser"},
        {"QSQLITE", "", "/gibt/es/nicht/aw.sqlite"},
    };
    for (const SFall& fall : faelle) {
        setze_aw_db_treiber(CQString(fall.treiber));
        setze_aw_db_host(CQString(fall.host));
        setze_aw_db_name(CQString(fall.name));
        EXPECT_FALSE(verbinde_aw_datenbank()) << fall.treiber;
        EXPECT_FALSE(ist_aw_db_verbunden()) << fall.treiber;
        EXPECT_EQ(gib_aw_db_verbindung(), nullptr) << fall.treiber;
    }
}

TEST_F(AWVerbindungFehler, UnbenutzbarePortangabenWerdenNichtWeitergegeben)
{
    for (unsigned int port : {0u, 99999999u}) {
        gib_sv_abwasser_db_db_port().setze_wert(port);
        ASSERT_TRUE(verbinde_aw_datenbank());
        // The connection keeps its "not set".
        EXPECT_EQ(gib_aw_db_verbindung()->gib_port(), 99999999) << port;
        trenne_aw_datenbank();
    }
}

// A sewage table name taken by a view that cannot be read: the table can
// neither be counted nor created.
void sperre_tabellennamen()
{
    ASSERT_TRUE(verbinde_aw_datenbank());
    const QString name = gib_aw_datenbank()->gib_tabellenname(e_t_AWdocuments);
    QSqlQuery q(gib_aw_db_verbindung()->gib_qsqldatabase());
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE %1").arg(name)));
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM gibt_es_nicht").arg(name)));
    q.finish();
    trenne_aw_datenbank();
}

TEST_F(AWVerbindungFehler, MisslungenesTabellenanlegenLaesstDasVerbindenScheitern)
{
    sperre_tabellennamen();
    for (bool autotest : {false, true}) {
        setze_aw_db_autotest(autotest);
        EXPECT_FALSE(verbinde_aw_datenbank()) << autotest;
        EXPECT_FALSE(ist_aw_db_verbunden()) << autotest;
    }
    setze_aw_db_autotest(false);
}

TEST_F(AWVerbindungFehler, TauschenEntferntDieAlteUndSetztDieNeueVerbindung)
{
    ASSERT_TRUE(verbinde_aw_datenbank());
    CCDataBase* alt = gib_aw_db_verbindung();
    CAWDataBase* db = gib_aw_datenbank();
    auto* neu = new CCDataBase(gib_aw_db_treiber(), CQString("Abwasser-Test"), CQString("Abwasser-Test"), true);
    neu->setze_datenbankname(gib_aw_db_name());
    QString fehler;
    ASSERT_TRUE(neu->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();

    setze_aw_db_verbindung(neu);
    EXPECT_EQ(gib_aw_db_verbindung(), neu);
    EXPECT_EQ(db->gib_verbindung(), neu);
    tausche_aw_db_verbindung(neu, alt);
    EXPECT_EQ(gib_aw_db_verbindung(), alt);
    EXPECT_EQ(db->gib_verbindung(), alt);
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("Abwasser-Test")));
    EXPECT_TRUE(ist_aw_db_verbunden());
}

}  // namespace
}  // namespace orvesta::test
