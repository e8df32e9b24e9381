// Opening and closing the electricity database; the database settings.
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/temptabellen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "tests/users/db/bv_logsammler.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/zevav/db/zevav_basisbeschreibung.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QSqlQuery>

using orvesta::test::CBoxSchliesser;
using orvesta::test::CBVLogSammler;
using orvesta::test::CBVTestMiscDaten;

namespace {

// Opens and closes the electricity database against an SQLite file in the current directory and a
// MariaDB server, and checks the settings that select them. SetUp() writes a complete SQLite
// configuration; a test then replaces driver, name and host through setze(), calls
// oeffne_zevav_datenbank() and judges it by the return value, gib_db_meldung() and
// gib_zevav_datenbank(). Settings, open database, configuration and time format are shared by the
// whole program. TearDown() therefore closes the database after each test, and a test that swaps
// the root directory or the configuration puts the old one back.
class Oeffnen : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        registriere_strom_einstellungen();
        setze_kundenversion(0);
        setze_infobasis_kundenversion(0);
        setze_standort_region_verwendung(0);
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test opens a
        // database without its description. TearDown() still runs.
        ASSERT_TRUE(orvesta::test::schreibe_zevav_beschreibung(
            QString::fromUtf8(orvesta::test::kZevavBasisbeschreibung)));
        // The absolute path names the same file that VorlageWirdKopiertWennDieDateiFehlt works out
        // as its copy target.
        setze(CQString("QSQLITE"), CQString(QDir::current().absoluteFilePath(QStringLiteral("strom.sqlite"))),
              CQString());
        // MariaDbUeberEinstellungen writes user, port and password, and FehlendeSslDateiScheitert
        // the certificate paths. Setting them afresh keeps one test's values out of the next.
        for (const char* s : {"/Database/DB-SSL-Cert", "/Database/DB-SSL-Key", "/Database/DB-SSL-CA",
                              "/Database/DB-User"})
            setze_einstellung_wert(s, CQString());
        setze_einstellung_wert("/Database/DB-Port", 99999999u);
        setze_db_passwort(CQString());
    }
    // Also runs after a test that has closed the database itself, so a second close has to be
    // harmless.
    void TearDown() override { schliesse_zevav_datenbank(); }
    // Only writes settings. They take effect at the next oeffne_zevav_datenbank(), except for
    // queries such as gib_db_typ() that need no open database.
    static void setze(const CQString& treiber, const CQString& name, const CQString& host)
    {
        setze_einstellung_wert("/Database/DB-Treiber", treiber);
        setze_einstellung_wert("/Database/DB-Name", name);
        setze_einstellung_wert("/Database/DB-Host", host);
    }

    CBVTestMiscDaten fmisc;
    CBoxSchliesser fboxen;
};

TEST_F(Oeffnen, FehlendeAngaben)
{
    // The driver is checked before the host: the first row lacks both and reports the driver.
    // QPSQL has a host and still gets the driver message, so an unsupported driver is treated like
    // a missing one.
    const struct {
        const char* treiber;
        const char* host;
        const char* meldung;
    } faelle[] = {{"", "", "Fehlende Angabe für Datenbank Treiber"},
                  {"QPSQL", "h", "Fehlende Angabe für Datenbank Treiber"},
                  {"QMYSQL", "", "Fehlende Angabe für Datenbank Host"},
                  {"QODBC", "", "Fehlende Angabe für Datenbank Host"}};
    for (const auto& fall : faelle) {
        // The name is filled in for every row, so that only driver and host can cause the failure.
        setze(CQString(fall.treiber), CQString("x"), CQString(fall.host));
        EXPECT_FALSE(oeffne_zevav_datenbank()) << fall.treiber;
        EXPECT_EQ(gib_db_meldung(), QString::fromUtf8(fall.meldung)) << fall.treiber;
        EXPECT_EQ(gib_zevav_datenbank(), nullptr);
    }
}

TEST_F(Oeffnen, SQLiteOeffnenErneutUndSchliessen)
{
    ASSERT_TRUE(oeffne_zevav_datenbank()) << gib_db_meldung().toStdString();
    EXPECT_EQ(gib_db_meldung(), QString());
    CIDataBase* erstes = gib_zevav_datenbank();
    ASSERT_NE(erstes, nullptr);
    // The temporary-table object comes with the open and goes with the close.
    EXPECT_NE(gib_temp_tabellen(), nullptr);
    EXPECT_TRUE(pruefe_zevav_verbindung(false));
    EXPECT_TRUE(pruefe_db_verbunden(false));
    // Opening again without closing must work. The pointer is fetched anew afterwards and not
    // compared with the first one, so callers should not rely on an object kept from before.
    ASSERT_TRUE(oeffne_zevav_datenbank());
    EXPECT_NE(gib_zevav_datenbank(), nullptr);
    EXPECT_TRUE(pruefe_zevav_verbindung(false));
    schliesse_zevav_datenbank();
    EXPECT_EQ(gib_zevav_datenbank(), nullptr);
    EXPECT_EQ(gib_temp_tabellen(), nullptr);
    EXPECT_FALSE(pruefe_zevav_verbindung(false));
    // pruefe_db_verbunden() depends on this flag as well as on the connection. With the database
    // closed it answers false while the flag is set, and true once the program is told to run
    // without a database.
    setze_mit_datenbank(true);
    EXPECT_FALSE(pruefe_db_verbunden(false));
    setze_mit_datenbank(false);
    EXPECT_TRUE(pruefe_db_verbunden(false));
}

TEST_F(Oeffnen, FehlendeSslDateiScheitert)
{
    // One path at a time points to a file that does not exist and is cleared again at the end of
    // the round, so each failure belongs to a single setting. The check applies although the
    // driver is SQLite.
    for (const char* s : {"/Database/DB-SSL-Cert", "/Database/DB-SSL-Key", "/Database/DB-SSL-CA"}) {
        setze_einstellung_wert(s, CQString(QDir::current().absoluteFilePath(QStringLiteral("fehlt.pem"))));
        EXPECT_FALSE(oeffne_zevav_datenbank()) << s;
        EXPECT_TRUE(gib_db_meldung().contains(QStringLiteral("fehlt.pem"))) << s;
        EXPECT_FALSE(pruefe_zevav_verbindung(false));
        setze_einstellung_wert(s, CQString());
    }
    // With all three paths empty the same configuration opens, which shows that the failures came
    // from the paths alone.
    EXPECT_TRUE(oeffne_zevav_datenbank()) << gib_db_meldung().toStdString();
}

TEST_F(Oeffnen, VorlageWirdKopiertWennDieDateiFehlt)
{
    const QString falte_wurzel = gib_orvesta_root().absolutePath();
    QDir().mkpath(QStringLiteral("wurzel/support"));
    setze_orvesta_root(QDir::current().absoluteFilePath(QStringLiteral("wurzel")));
    const QString vorlage = QDir::current().absoluteFilePath(QStringLiteral("wurzel/support/vorlage.sqlite"));
    {
        // The block ends the life of the QSqlDatabase before removeDatabase() is called; Qt warns
        // about a connection still in use if a copy of it exists.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("vorlage"));
        d.setDatabaseName(vorlage);
        ASSERT_TRUE(d.open());
        // This table marks the template. Finding it later in strom.sqlite proves that the file was
        // copied and not created empty.
        QSqlQuery(d).exec(QStringLiteral("CREATE TABLE aus_vorlage (a INT)"));
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("vorlage"));
    QSettings* alt = gib_konfiguration();
    QSettings konfiguration(QDir::current().absoluteFilePath(QStringLiteral("k.ini")), QSettings::IniFormat);
    konfiguration.setValue(QStringLiteral("/Database/DB-INIT"), QStringLiteral("vorlage.sqlite"));
    // The configuration is a local object passed by address, so the old pointer has to be restored
    // before this function returns.
    setze_konfiguration(&konfiguration);
    const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("strom.sqlite"));
    {
        CBVLogSammler log;
        ASSERT_TRUE(oeffne_zevav_datenbank()) << gib_db_meldung().toStdString();
        EXPECT_TRUE(log.enthaelt(QStringLiteral("DB-INIT: kopiere %1 nach %2").arg(vorlage, ziel)))
            << log.alles().toStdString();
        // The table has no rows, so 0 is a good result; a negative number would mean that it could
        // not be counted.
        EXPECT_GE(CIDataBase::gib_datenbank()->gib_anzahl_records(CQString("aus_vorlage"), true, CQString()), 0);
    }
    schliesse_zevav_datenbank();
    {
        // DB-INIT is still set, but strom.sqlite now exists, so the second open must not copy the
        // template over it.
        CBVLogSammler log;
        ASSERT_TRUE(oeffne_zevav_datenbank());
        EXPECT_FALSE(log.enthaelt(QStringLiteral("DB-INIT")));
    }
    setze_konfiguration(alt);
    setze_orvesta_root(falte_wurzel);
}

TEST_F(Oeffnen, ClientOhneServersitzungUndZeitformat)
{
    orvesta::test::CZevavSitzung sitzung;
    // Opening changes the time format: 2 goes in and 1 is expected afterwards. It is set to 0 at
    // the end because the value outlives the test.
    setze_zeitformat(2u);
    CBVLogSammler log;
    ASSERT_TRUE(oeffne_zevav_datenbank()) << gib_db_meldung().toStdString();
    // A missing server session is only logged; the open itself has succeeded.
    EXPECT_TRUE(log.enthaelt(QStringLiteral("Es konnte keine Sitzung auf dem Server erstellt werden"), 300));
    EXPECT_EQ(gib_zeitformat(), 1u);
    setze_zeitformat(0u);
}

TEST_F(Oeffnen, MariaDbUeberEinstellungen)
{
    std::string grund;
    const auto zugang = orvesta::test::mariadb_zugang(&grund);
    // Without access to a MariaDB server the test fails with the reason and is not skipped.
    ASSERT_TRUE(zugang) << grund;
    setze(CQString("QMYSQL"), CQString(zugang->datenbank), CQString(zugang->host));
    setze_einstellung_wert("/Database/DB-User", CQString(zugang->benutzer));
    setze_einstellung_wert("/Database/DB-Port", static_cast<unsigned>(zugang->port));
    // The wrong password comes first. Only the password changes before the second attempt, so the
    // failure can be put down to it.
    setze_db_passwort(CQString("falsch"));
    EXPECT_FALSE(oeffne_zevav_datenbank());
    EXPECT_FALSE(gib_db_meldung().isEmpty());
    setze_db_passwort(CQString(zugang->passwort));
    ASSERT_TRUE(oeffne_zevav_datenbank()) << gib_db_meldung().toStdString();
    EXPECT_EQ(CIDataBase::gib_datenbank()->gib_typ(), eMySQL);
    EXPECT_TRUE(pruefe_zevav_verbindung(false));
}

TEST_F(Oeffnen, EinstellungenUndPasswort)
{
    setze_db_passwort(CQString("s3cret"));
    // The setting holds the password in another form than plain text, and gib_db_passwort() turns
    // it back. Read it through that function and not from the setting.
    EXPECT_NE(gib_text_einstellung("/Database/DB-Passwort"), QStringLiteral("s3cret"));
    EXPECT_EQ(gib_db_passwort(), QStringLiteral("s3cret"));
    setze_einstellung_wert("/Database/temptable", 1u);
    EXPECT_EQ(gib_temptable_modus(), 1);
    // 1 is returned unchanged, while 7 comes back as 2.
    setze_einstellung_wert("/Database/temptable", 7u);
    EXPECT_EQ(gib_temptable_modus(), 2);
    // The database type follows from the driver setting alone; nothing has been opened in this
    // test yet.
    setze(CQString("QOCI8"), CQString(), CQString());
    EXPECT_TRUE(ist_oracle());
    setze(CQString("QTDS7"), CQString(), CQString());
    EXPECT_EQ(gib_db_typ(), eMSSQL);
    EXPECT_FALSE(ist_oracle());

    // Asking verbinde_beim_start() while the setting is on leaves mit_datenbank() true as well.
    // The flag is cleared by hand below.
    setze_einstellung_wert("/Privat/DB-Verbindung", true);
    EXPECT_TRUE(verbinde_beim_start());
    EXPECT_TRUE(mit_datenbank());
    setze_einstellung_wert("/Privat/DB-Verbindung", false);
    EXPECT_FALSE(verbinde_beim_start());
    setze_mit_datenbank(false);

    // A level set before there is a database object is taken over when it opens. Set while it is
    // open, as with 0 below, it reaches the object at once.
    setze_sql_debuglevel(3);
    EXPECT_EQ(gib_sql_debug(), 3);
    setze(CQString("QSQLITE"), CQString(QDir::current().absoluteFilePath(QStringLiteral("s.sqlite"))),
          CQString());
    ASSERT_TRUE(oeffne_zevav_datenbank()) << gib_db_meldung().toStdString();
    EXPECT_EQ(CIDataBase::gib_datenbank()->gib_sql_debug(), 3);
    setze_sql_debuglevel(0);
    EXPECT_EQ(CIDataBase::gib_datenbank()->gib_sql_debug(), 0);
}

}  // namespace
