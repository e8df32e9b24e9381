// The process-wide district-heating connection: connect from the settings on
// SQLite and MariaDB, the tables made usable, the database object and its
// description kept across a disconnect, the failures that leave no
// connection (a failed table creation among them), the port and debug level
// handed on, and the exchange of connections.
#include "fernwaerme/fw_verbindung.h"
#include "tests/fernwaerme/test_fw_verbindung_hilfen.h"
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

class FWVerbindungTest : public ::testing::TestWithParam<EFWArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == EFWArt::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fdb = std::make_unique<CFWVerbindungsDb>(GetParam());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    void TearDown() override { fdb.reset(); }

    TempArbeitsverzeichnis fverz;
    std::unique_ptr<CFWVerbindungsDb> fdb;
};

TEST_P(FWVerbindungTest, VerbindenLegtTabellenAnUndTrennenBehaeltDatenbankobjektUndBeschreibung)
{
    setze_fw_sql_debuglevel(2);
    ASSERT_TRUE(verbinde_fw_datenbank());
    ASSERT_TRUE(ist_fw_datenbank_verbunden());
    // The level in force when connecting reaches the new connection.
    EXPECT_EQ(gib_fw_db_verbindung()->gib_sql_debug(), 2);
    setze_fw_sql_debuglevel(0);
    CFWDataBase* db = gib_fw_datenbank();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->gib_verbindung(), gib_fw_db_verbindung());
    const CDBDatenstruktur* beschreibung = db->gib_datenstruktur();
    ASSERT_NE(beschreibung, nullptr);
    for (unsigned int t : {e_t_FWnetze, e_t_FWstoerungen, e_t_FWdocuments})
        EXPECT_EQ(fw_tabellenzeilen(t), 0) << t;

    trenne_fw_datenbank();
    EXPECT_FALSE(ist_fw_datenbank_verbunden());
    EXPECT_EQ(gib_fw_db_verbindung(), nullptr);
    ASSERT_EQ(gib_fw_datenbank(), db);
    EXPECT_EQ(db->gib_verbindung(), nullptr);
    EXPECT_EQ(db->gib_datenstruktur(), beschreibung);

    // Connecting again hands the new connection to the same object, which
    // keeps its description.
    ASSERT_TRUE(verbinde_fw_datenbank());
    EXPECT_EQ(gib_fw_datenbank(), db);
    EXPECT_EQ(db->gib_verbindung(), gib_fw_db_verbindung());
    EXPECT_EQ(db->gib_datenstruktur(), beschreibung);
}

INSTANTIATE_TEST_SUITE_P(FW, FWVerbindungTest, ::testing::Values(EFWArt::SQLite, EFWArt::MariaDB), fw_art_name);

class FWVerbindungFehler : public ::testing::Test {
protected:
    TempArbeitsverzeichnis fverz;
    CFWVerbindungsDb fdb{EFWArt::SQLite};
};

TEST_F(FWVerbindungFehler, OhneHostOderOhneDateiBleibtKeineVerbindung)
{
    struct SFall {
        const char* treiber;
        const char* host;
        const char* name;
    };
    const SFall faelle[] = {
        {"QMYSQL", "", "fernwaerme"},
        {"QODBC", "", "fernwaerme"},
        {"", "", "fernwaerme"},
        {"QSQLITE", "", "/gibt/es/nicht/fw.sqlite"},
    };
    for (const SFall& fall : faelle) {
        setze_fw_db_treiber(CQString(fall.treiber));
        setze_fw_db_host(CQString(fall.host));
        setze_fw_db_name(CQString(fall.name));
        CBoxAntworten boxen;
        EXPECT_FALSE(verbinde_fw_datenbank()) << fall.treiber;
        EXPECT_FALSE(ist_fw_datenbank_verbunden()) << fall.treiber;
        EXPECT_EQ(gib_fw_db_verbindung(), nullptr) << fall.treiber;
        EXPECT_FALSE(ist_wartecursor_an()) << fall.treiber;
    }
}

TEST_F(FWVerbindungFehler, DateiartenBrauchenKeinenHost)
{
    setze_fw_db_host(CQString());
    EXPECT_TRUE(verbinde_fw_datenbank());
    EXPECT_FALSE(ist_wartecursor_an());
}

TEST_F(FWVerbindungFehler, GeschlosseneBenutzerverwaltungVerhindertDasVerbinden)
{
    CSektorTestAdministrator verwaltung(true);
    ASSERT_FALSE(ist_bv_datenbank_offen());
    CBoxAntworten boxen;
    EXPECT_FALSE(verbinde_fw_datenbank());
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Benutzerverwaltungs-Datenbank ist nicht verbunden !")});
    EXPECT_EQ(gib_fw_db_verbindung(), nullptr);
}

TEST_F(FWVerbindungFehler, NurGesetztePortangabenWerdenWeitergegeben)
{
    const std::pair<unsigned int, int> faelle[] = {{0u, 99999999}, {99999999u, 99999999}, {4711u, 4711}};
    for (const auto& [port, erwartet] : faelle) {
        gib_sv_fernwaerme_db_db_port().setze_wert(port);
        ASSERT_TRUE(verbinde_fw_datenbank()) << port;
        EXPECT_EQ(gib_fw_db_verbindung()->gib_port(), erwartet) << port;
        trenne_fw_datenbank();
    }
}

// A district-heating table name taken by a view that cannot be read: the
// table can neither be counted nor created.
void sperre_tabellennamen()
{
    ASSERT_TRUE(verbinde_fw_datenbank());
    const QString name = gib_fw_datenbank()->gib_tabellenname(e_t_FWdocuments);
    QSqlQuery q(gib_fw_db_verbindung()->gib_qsqldatabase());
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE %1").arg(name)));
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE VIEW %1 AS SELECT * FROM gibt_es_nicht").arg(name)));
    q.finish();
    trenne_fw_datenbank();
}

TEST_F(FWVerbindungFehler, MisslungenesTabellenanlegenLaesstDasVerbindenScheitern)
{
    sperre_tabellennamen();
    for (bool autotest : {false, true}) {
        setze_autom_tabellenpruefung(autotest);
        CBoxAntworten boxen;
        EXPECT_FALSE(verbinde_fw_datenbank()) << autotest;
        EXPECT_FALSE(ist_fw_datenbank_verbunden()) << autotest;
        EXPECT_FALSE(ist_wartecursor_an()) << autotest;
    }
    setze_autom_tabellenpruefung(false);
}

TEST_F(FWVerbindungFehler, TauschenEntferntDieAlteUndSetztDieNeueVerbindung)
{
    ASSERT_TRUE(verbinde_fw_datenbank());
    CCDataBase* alt = gib_fw_db_verbindung();
    CFWDataBase* db = gib_fw_datenbank();
    auto* neu = new CCDataBase(gib_fw_db_treiber(), CQString("Fernwaerme-Test"), CQString("Fernwaerme-Test"), true);
    neu->setze_datenbankname(gib_fw_db_name());
    QString fehler;
    ASSERT_TRUE(neu->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();

    setze_fw_db_verbindung(neu);
    EXPECT_EQ(gib_fw_db_verbindung(), neu);
    EXPECT_EQ(db->gib_verbindung(), neu);
    tausche_fw_db_verbindung(neu, alt);
    EXPECT_EQ(gib_fw_db_verbindung(), alt);
    EXPECT_EQ(db->gib_verbindung(), alt);
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("Fernwaerme-Test")));
    EXPECT_TRUE(ist_fw_datenbank_verbunden());
}

}  // namespace
}  // namespace orvesta::test
