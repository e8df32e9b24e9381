// Connecting and disconnecting the gas database from its settings, the
// password kept only in its coded form, and the database object that stays.
#include "gas/db/gas_db_verbinden.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/einstellungen/anmeldung.h"
#include "gas/db/cgasdatabase.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_verbindung.h"
#include "gas/model/registrierung_gas.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "tests/support/boxantworten.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Opens, swaps and closes the gas database as directed by its global settings, and checks what
// remains afterwards. SetUp provides a description file and SQLite settings with user management
// off; single tests then change one of these conditions to make connecting fail. The global
// connection and the one inside the database object have to change together, while the object
// itself survives a disconnect. Since the settings belong to the process, TearDown disconnects
// first and then resets them.
class CMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

class GasVerbindung : public ::testing::Test {
protected:
    void SetUp() override
    {
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("gas_data.inf"));
        // QFile::copy does not overwrite, so a file left by an earlier test would make the copy
        // below fail.
        QFile::remove(ziel);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/gas_data.inf"), ziel));
        fbv = mit_benutzerverwaltung();
        // With user management on, connecting would be refused unless that database is connected
        // too.
        setze_mit_benutzerverwaltung(false);
        setze_gas_db_treiber(CQString("QSQLITE"));
        setze_gas_db_host(CQString());
        setze_gas_db_name(CQString(QDir::current().absoluteFilePath(QStringLiteral("gas_verbindung.sqlite"))));
    }
    void TearDown() override
    {
        trenne_gas_db();
        setze_gas_db_treiber(CQString());
        setze_gas_db_name(CQString());
        setze_mit_benutzerverwaltung(fbv);
        // The registered pointer leads to a member of this fixture and must be withdrawn before
        // the fixture is destroyed.
        setze_db_misc_daten(nullptr);
    }

    CMisc fmisc;
    bool fbv = false;
};

TEST_F(GasVerbindung, SqliteVerbindenUndTrennen)
{
    ASSERT_TRUE(verbinde_gas_db());
    EXPECT_TRUE(ist_gas_db_verbunden());
    EXPECT_TRUE(QSqlDatabase::contains(QStringLiteral("Gas")));
    CGasDataBase* db = gib_gas_datenbank();
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->gib_verbindung(), gib_gas_verbindung());
    ASSERT_NE(db->gib_datenstruktur(), nullptr);
    // Zero means that the table exists and is empty; after the disconnect the same kind of query
    // gives -1.
    EXPECT_EQ(db->zaehle_tabelle(e_t_gasstoerungen), 0);
    EXPECT_EQ(gib_gas_datenbank_zugriff(), db);

    trenne_gas_db();
    EXPECT_FALSE(ist_gas_db_verbunden());
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("Gas")));
    EXPECT_EQ(gib_gas_verbindung(), nullptr);
    // The object stays, without connection, and takes the next one.
    EXPECT_EQ(gib_gas_datenbank(), db);
    EXPECT_EQ(db->gib_verbindung(), nullptr);
    EXPECT_EQ(db->zaehle_tabelle(e_t_gasnetze), -1);
    ASSERT_TRUE(verbinde_gas_db());
    EXPECT_EQ(gib_gas_datenbank(), db);
    EXPECT_EQ(db->gib_verbindung(), gib_gas_verbindung());
}

TEST_F(GasVerbindung, EigeneVerbindungEinesLadersUndZurueck)
{
    ASSERT_TRUE(verbinde_gas_db());
    CCDataBase* vorher = gib_gas_verbindung();
    QString fehler;
    // The copy constructor reports failure through the text and not by an exception, so the text
    // has to be checked before the object is used.
    auto* eigene = new CCDataBase(*vorher, fehler);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    // The first argument is the connection being given up, the second the one that takes effect.
    // Null is passed here because the previous connection is still needed for the way back.
    tausche_gas_db_verbindung(nullptr, eigene);
    EXPECT_EQ(gib_gas_verbindung(), eigene);
    EXPECT_EQ(gib_gas_datenbank()->gib_verbindung(), eigene);
    // From here on the test neither uses nor deletes its own connection.
    tausche_gas_db_verbindung(eigene, vorher);
    EXPECT_EQ(gib_gas_verbindung(), vorher);
    EXPECT_EQ(gib_gas_datenbank()->gib_verbindung(), vorher);
    EXPECT_TRUE(ist_gas_db_verbunden());
}

TEST_F(GasVerbindung, StrukturpruefungNurMitAutomatischerPruefung)
{
    ASSERT_TRUE(verbinde_gas_db());
    CGasDataBase* db = gib_gas_datenbank();
    // The entry is a marker: it survives while the check is off and disappears once a real check
    // refills the list.
    QStringList fehlend{QStringLiteral("bleibt")};
    EXPECT_TRUE(db->pruefe_alle_tabellen(&fehlend));
    EXPECT_EQ(fehlend, QStringList{QStringLiteral("bleibt")});
    // A column the tables lack: found only with the check on.
    ASSERT_TRUE(QSqlQuery(gib_gas_verbindung()->gib_qsqldatabase())
                    .exec(QStringLiteral("ALTER TABLE %1 RENAME TO gas_alt").arg(db->gib_tabellenname(e_t_gasdocuments))));
    // The documents table has just been renamed away, yet the result is still true because the
    // automatic check is off.
    EXPECT_TRUE(db->pruefe_alle_tabellen(&fehlend));
    setze_gas_db_autotest(true);
    EXPECT_FALSE(db->pruefe_alle_tabellen(&fehlend));
    EXPECT_FALSE(fehlend.isEmpty());
    EXPECT_FALSE(fehlend.contains(QStringLiteral("bleibt")));
    // The switch is global, and another test expects it to be off at its start.
    setze_gas_db_autotest(false);
    // The fixture does not delete the SQLite file, so the renamed table would otherwise stay in
    // it.
    QSqlQuery(gib_gas_verbindung()->gib_qsqldatabase()).exec(QStringLiteral("DROP TABLE gas_alt"));
}

// The host is still empty from SetUp. A driver that needs one gives up before opening anything and
// shows no message box.
TEST_F(GasVerbindung, TreiberMitHostOhneHostScheitertStill)
{
    setze_gas_db_treiber(CQString("QMYSQL"));
    orvesta::test::CBoxAntworten boxen;
    EXPECT_FALSE(verbinde_gas_db());
    EXPECT_EQ(gib_gas_verbindung(), nullptr);
    EXPECT_TRUE(boxen.texte().isEmpty());
    // Access needs no host: its failure is the open's, not the host test's.
    setze_gas_db_treiber(CQString("QODBCM"));
    setze_gas_db_name(CQString(QDir::current().absoluteFilePath(QStringLiteral("fehlt.mdb"))));
    EXPECT_FALSE(verbinde_gas_db());
    EXPECT_EQ(gib_gas_verbindung(), nullptr);
}

// The SQLite settings are valid, so user management alone causes the refusal. Unlike a missing
// host, this case is reported with exactly one message.
TEST_F(GasVerbindung, OhneBenutzerverwaltungsDatenbankWirdNichtsGeoeffnet)
{
    setze_mit_benutzerverwaltung(true);
    orvesta::test::CBoxAntworten boxen;
    EXPECT_FALSE(verbinde_gas_db());
    EXPECT_EQ(gib_gas_verbindung(), nullptr);
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte().at(0), "Benutzerverwaltungs-Datenbank ist nicht verbunden !");
}

TEST_F(GasVerbindung, KennwortNurVerschluesseltGespeichert)
{
    setze_gas_db_passwort(CQString("geheim'1"));
    // This is the raw stored value; gib_gas_db_passwort returns the decoded text. The apostrophe
    // must survive the way there and back.
    const CQString gespeichert = gib_sv_gas_db_db_passwort().gib_qwert();
    EXPECT_FALSE(gespeichert.isEmpty());
    EXPECT_FALSE(gespeichert.contains(QStringLiteral("geheim")));
    EXPECT_EQ(gib_gas_db_passwort(), "geheim'1");
    setze_gas_db_passwort(CQString());
    EXPECT_EQ(gib_gas_db_passwort(), "");
}

TEST_F(GasVerbindung, SchalterUndDebugstufe)
{
    EXPECT_FALSE(gib_gas_db_autotest());
    setze_gas_db_autotest(true);
    EXPECT_TRUE(gib_gas_db_autotest());
    setze_gas_db_autotest(false);
    setze_gas_sql_debuglevel(9);
    // Levels above the highest one are cut to 4 and not rejected.
    EXPECT_EQ(gib_gas_sql_debuglevel(), 4);
    setze_gas_sql_debuglevel(0);
}

}  // namespace
