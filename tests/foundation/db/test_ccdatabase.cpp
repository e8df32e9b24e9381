// Connection object: settings, opening per kind, connection strings, thread
// copies, connection checks and the server version.

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/umgebung.h"
#include "tests/foundation/db/aufzeichnungstreiber.h"
#include "tests/foundation/db/dbtesthilfen.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using orvesta::test::aufzeichnung;
using orvesta::test::CAufzeichnungsTreiberRegistrierung;
using orvesta::test::CLogSammler;
using orvesta::test::CTestDienste;
using orvesta::test::DbZeiger;

namespace {

// A connection object gets its kind from the driver name, collects settings through its setters
// and turns them into Qt connection data when it is opened. SQLite files and a MariaDB server show
// real opens and failures; for SQL Server, Access and Oracle the recording driver keeps what an
// open would have passed on, so the connection texts can be compared. Checks that depend on an
// open connection, such as version, cipher and table test, follow the open. Thread copies repeat
// the open in their own thread under a name of their own.
class Verbindung : public orvesta::test::ImTempVerzeichnis {};

// The database name gets "-DB" and the connector keeps the plain name, so a message shows which of
// the two it uses. The connector is also the name in Qt's list of connections and must be unique
// among those alive at the same time.
DbZeiger neu(const char* treiber, const char* name, bool protokoll = false)
{
    return DbZeiger(new CCDataBase(CQString(treiber), CQString(QString(name) + "-DB"),
                                   CQString(name), protokoll));
}

}  // namespace

TEST_F(Verbindung, UnbekannterTreiberHatKeineZuordnung)
{
    CLogSammler log;
    // Lower case is enough to miss: "QSQLITE" is assigned to a kind, "qsqlite" is not. The
    // constructor just logs this, and the later open returns the failure.
    auto db = neu("qsqlite", "unbekannt");
    EXPECT_EQ(db->gib_typ(), eKeineAngabe);
    EXPECT_TRUE(log.enthaelt("Datenbank 'unbekannt-DB' (Konnektor 'unbekannt') konnte nicht zugeordnet werden"));
    QString fehler;
    EXPECT_FALSE(db->oeffne_datenbank(fehler, 400, false));
    EXPECT_EQ(fehler, QString("Datenbank 'unbekannt-DB' (Konnektor 'unbekannt') kann nicht geöffnet "
                              "werden: Keine Zuordnung"));
    // These two texts name the connector, without "-DB", while the message of the open names both.
    EXPECT_EQ(db->gib_treiberfehler(), QString("Datenbank 'unbekannt' ist nicht zugeordnet."));
    EXPECT_EQ(db->gib_datenbankfehler(), QString("Datenbank 'unbekannt' ist nicht zugeordnet."));
    EXPECT_FALSE(db->ist_offen());
    // Permission to reopen does not help, since a connection without a kind cannot be opened.
    EXPECT_FALSE(db->pruefe_verbindung(true, "x"));
}

TEST_F(Verbindung, SetzerUndStartwerte)
{
    auto db = neu("QMYSQL3", "setzer", true);
    EXPECT_EQ(db->gib_typ(), eMySQL);
    // 99999999 is the start value of port and version, before a port is set or a server has been
    // asked.
    EXPECT_EQ(db->gib_port(), 99999999);
    EXPECT_EQ(db->gib_mysql_version(), 99999999);
    EXPECT_EQ(db->gib_datumsformat(), QString("yyyy-MM-dd"));
    EXPECT_TRUE(db->ist_eigentuemer());
    EXPECT_FALSE(db->ist_oracle8());

    db->setze_port(3307);
    // 0 and 99999999 are ignored, not stored: after 3307, 0, 99999999 the port is still 3307, in
    // the object and in the Qt handle.
    db->setze_port(0);
    db->setze_port(99999999);
    EXPECT_EQ(db->gib_port(), 3307);
    EXPECT_EQ(db->gib_qsqldatabase().port(), 3307);

    db->setze_passwort(CQString("Kennwort"));
    EXPECT_EQ(db->gib_passwort(), QString("Kennwort"));
    EXPECT_EQ(db->gib_qsqldatabase().password(), QString("Kennwort"));

    orvesta::test::schreibe_datei(fverz.pfad("cert.pem"), "x");
    EXPECT_FALSE(db->hat_ssl_optionen());
    // A certificate path is taken only if the file exists. A missing file does not clear an
    // earlier value either: cert.pem followed by fehlt.pem leaves cert.pem, and the SSL options
    // stay on.
    db->setze_ssl_cert(CQString(fverz.qpfad("fehlt.pem")));
    EXPECT_TRUE(db->gib_ssl_cert().isEmpty());
    EXPECT_FALSE(db->hat_ssl_optionen());
    db->setze_ssl_cert(CQString(fverz.qpfad("cert.pem")));
    db->setze_ssl_cert(CQString(fverz.qpfad("fehlt.pem")));
    EXPECT_EQ(db->gib_ssl_cert(), fverz.qpfad("cert.pem"));
    EXPECT_TRUE(db->hat_ssl_optionen());
}

TEST_F(Verbindung, DateibasierteArtenSetzenKeineAnmeldedatenAmHandle)
{
    // For these kinds the setters fill the object but not the Qt handle. For SQL Server the values
    // travel inside the connection text at the open, as the connection text test shows.
    for (const char* treiber : {"QSQLITE", "QTDS7", "QODBCM"}) {
        SCOPED_TRACE(treiber);
        auto db = neu(treiber, "ohne_anmeldung");
        db->setze_datenbankname(CQString("x.db"));
        db->setze_benutzer(CQString("u"));
        db->setze_passwort(CQString("p"));
        db->setze_host(CQString("h"));
        // A copy of the handle shares the connection. It is declared after db and so released
        // first; Qt warns when a connection is removed while handles to it remain.
        const QSqlDatabase h = db->gib_qsqldatabase();
        EXPECT_TRUE(h.databaseName().isEmpty());
        EXPECT_TRUE(h.userName().isEmpty());
        EXPECT_TRUE(h.password().isEmpty());
        EXPECT_TRUE(h.hostName().isEmpty());
        EXPECT_EQ(db->gib_passwort(), QString("p"));
    }
}

TEST_F(Verbindung, SqliteOeffnenUndFehlschlag)
{
    CLogSammler log;
    auto db = neu("QSQLITE", "sqlite_offen");
    db->setze_datenbankname(CQString(fverz.qpfad("a.sqlite")));
    QString fehler;
    EXPECT_TRUE(db->oeffne_datenbank(fehler, 400, false));
    EXPECT_TRUE(fehler.isEmpty());
    EXPECT_TRUE(db->ist_offen());
    EXPECT_TRUE(log.enthaelt("DB-Name: '" + fverz.qpfad("a.sqlite") + "'"));
    db->schliesse_datenbank();
    EXPECT_FALSE(db->ist_offen());

    auto falsch = neu("QSQLITE", "sqlite_falsch");
    // SQLite creates a missing file but no missing folders, so this path is sure to fail.
    falsch->setze_datenbankname(CQString(fverz.qpfad("fehlt/ordner/a.sqlite")));
    EXPECT_FALSE(falsch->oeffne_datenbank(fehler, 300, false));
    // The error text has two lines, the object's own message and the driver's. Each is logged as
    // an entry of its own under the priority given to the open, 300 here.
    const QStringList zeilen = fehler.split('\n');
    ASSERT_EQ(zeilen.size(), 2);
    EXPECT_TRUE(zeilen[0].startsWith(
        "Datenbank 'sqlite_falsch-DB' (Konnektor 'sqlite_falsch') kann nicht geöffnet werden: "));
    EXPECT_TRUE(zeilen[1].startsWith("Fehlermeldung: "));
    int fehlerzeilen = 0;
    for (const auto& z : log.zeilen())
        if (z.first == 300 && (z.second == zeilen[0] || z.second == zeilen[1])) ++fehlerzeilen;
    EXPECT_EQ(fehlerzeilen, 2);
}

TEST_F(Verbindung, MariaDbOeffnenVersionUndFalschesKennwort)
{
    ORVESTA_BRAUCHT_MARIADB(zugang);
    CLogSammler log;
    auto db = neu("QMYSQL", "maria_offen", true);
    db->setze_datenbankname(CQString(zugang.datenbank));
    db->setze_benutzer(CQString(zugang.benutzer));
    db->setze_passwort(CQString(zugang.passwort));
    db->setze_host(CQString(zugang.host));
    db->setze_port(zugang.port);
    QString fehler;
    ASSERT_TRUE(db->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
    EXPECT_TRUE(log.enthaelt("MySQL Datenbank Version "));
    EXPECT_TRUE(log.enthaelt("DB-Pass: *...*"));
    // An empty password is contained in every string, so the check makes sense only for a real
    // one.
    if (!zugang.passwort.isEmpty()) {
        EXPECT_FALSE(log.alles().contains(zugang.passwort));
    }
    // MariaDB reports 10.x or 11.x: the major version stays unknown.
    EXPECT_EQ(db->gib_mysql_version(), 99999999);
    // No SSL option was set, so the open succeeds without a cipher; once SSL is asked for, an
    // empty cipher is a failure.
    EXPECT_TRUE(db->gib_ssl_cipher().isEmpty());
    EXPECT_TRUE(db->kennt_abfragegroesse());

    auto falsch = neu("QMYSQL", "maria_falsch");
    falsch->setze_datenbankname(CQString(zugang.datenbank));
    falsch->setze_benutzer(CQString(zugang.benutzer));
    // The suffix makes the password differ from the real one even if that is empty.
    falsch->setze_passwort(CQString(zugang.passwort + "-falsch"));
    falsch->setze_host(CQString(zugang.host));
    falsch->setze_port(zugang.port);
    EXPECT_FALSE(falsch->oeffne_datenbank(fehler, 400, false));
    EXPECT_EQ(fehler.split('\n').size(), 2);
}

TEST(MysqlVersion, Hauptversion)
{
    // Versions 3 to 5 give their major number. 8.0.1, 10.6.12 and an empty text give 99999999;
    // "10" in particular must not be read as 1.
    const std::pair<const char*, int> faelle[] = {{"5.7.30", 5}, {"4.1.22", 4}, {"3.23", 3},
                                                  {"8.0.1", 99999999}, {"10.6.12-MariaDB", 99999999},
                                                  {"", 99999999}};
    for (const auto& [text, version] : faelle) EXPECT_EQ(mysql_hauptversion(text), version) << text;
}

class Aufgezeichnet : public orvesta::test::ImTempVerzeichnis {};

TEST_F(Aufgezeichnet, MysqlVersionUndSslOptionen)
{
    CAufzeichnungsTreiberRegistrierung treiber("QMYSQL");
    // Version and cipher are read during the open, so the answers have to be in place before it.
    aufzeichnung().antworte("SELECT VERSION()", {{"5.7.30-log"}});
    aufzeichnung().antworte("SHOW SESSION STATUS LIKE 'Ssl_cipher'", {{"Ssl_cipher", "TLS_AES_256_GCM_SHA384"}});
    orvesta::test::schreibe_datei(fverz.pfad("ca.pem"), "x");
    {
        auto db = neu("QMYSQL", "ssl_ok");
        db->setze_ssl_ca(CQString(fverz.qpfad("ca.pem")));
        db->setze_ssl_cipher(CQString("TLS_AES_256_GCM_SHA384"));
        CLogSammler log;
        QString fehler;
        ASSERT_TRUE(db->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
        EXPECT_EQ(db->gib_mysql_version(), 5);
        // Each option ends with a semicolon, in a fixed order after the reconnect option. The file
        // name appears because ca.pem exists.
        EXPECT_EQ(aufzeichnung().oeffnungen.last().optionen,
                  "MYSQL_OPT_RECONNECT = 1;SSL_CA=" + fverz.qpfad("ca.pem")
                      + ";SSL_CIPHER=TLS_AES_256_GCM_SHA384;");
        EXPECT_TRUE(log.enthaelt("DB Verbindung Cipher: TLS_AES_256_GCM_SHA384"));
    }

    // SSL asked for, but no cipher agreed: the open fails.
    aufzeichnung().antworten.clear();
    {
        // The cleared answers leave the cipher query without a row. The driver had opened by then,
        // so the object has to close the connection again before it returns false.
        auto db = neu("QMYSQL", "ssl_leer");
        db->setze_ssl_cipher(CQString("AES256-SHA"));
        CLogSammler log;
        QString fehler;
        EXPECT_FALSE(db->oeffne_datenbank(fehler, 400, false));
        EXPECT_FALSE(db->ist_offen());
        EXPECT_TRUE(fehler.endsWith("Keine SSL-Verschlüsselung ausgehandelt"));
        EXPECT_TRUE(log.enthaelt("DB Verbindung Cipher: <leer>"));
    }

    // A value the option syntax cannot carry: nothing is opened.
    {
        auto db = neu("QMYSQL", "ssl_semikolon");
        db->setze_ssl_cipher(CQString("AES256-SHA;SSL_CA=/tmp/x"));
        // The value would end SSL_CIPHER at its semicolon and add a second option, SSL_CA. The
        // unchanged count shows that the driver was not even called, and the error names the
        // option.
        const int vorher = aufzeichnung().oeffnungen.size();
        QString fehler;
        EXPECT_FALSE(db->oeffne_datenbank(fehler, 400, false));
        EXPECT_EQ(aufzeichnung().oeffnungen.size(), vorher);
        EXPECT_TRUE(fehler.contains("SSL_CIPHER"));
    }
}

TEST_F(Aufgezeichnet, VersionNurFuerMysql)
{
    // The registration takes the Qt driver's name, not the application's: QTDS7 runs on QODBC.
    CAufzeichnungsTreiberRegistrierung treiber("QODBC");
    auto db = neu("QTDS7", "mssql_version");
    db->setze_datenbankname(CQString("DSN-Name"));
    QString fehler;
    ASSERT_TRUE(db->oeffne_datenbank(fehler, 400, false));
    aufzeichnung().anweisungen.clear();
    // On a kind other than MySQL both calls send nothing, and loading the AUTO_INCREMENT data
    // still counts as a success.
    db->setze_mysql_version();
    EXPECT_TRUE(db->lade_auto_increment_info());
    EXPECT_TRUE(aufzeichnung().anweisungen.isEmpty());
}

TEST_F(Aufgezeichnet, SqlServerVerbindungstexte)
{
    CTestDienste dienste;
    CAufzeichnungsTreiberRegistrierung treiber("QODBC");
    // echt is the text handed to the driver; gezeigt is the same text for the log, with the
    // password replaced by ***.
    struct Fall {
        const char* host;
        const char* benutzer;
        const char* passwort;
        const char* nativeclient;
        QString echt;
        QString gezeigt;
    };
    const QString anmeldename = gib_windows_anmeldename();
    // A host with a backslash takes the native client, or the driver from the setting if there is
    // one; a plain host ignores the setting. Without a password the login is a trusted one, and
    // without a user the Windows login name is used. A password with special characters is put in
    // braces and its closing brace doubled: p;w}=x becomes {p;w}}=x}. Without a host the database
    // name goes through unchanged.
    const Fall faelle[] = {
        {"srv\\inst", "u", "Pw7x", "", "DRIVER={SQL Native Client};SERVER=srv\\inst;DATABASE=db;UID=u;PWD=Pw7x;",
         "DRIVER={SQL Native Client};SERVER=srv\\inst;DATABASE=db;UID=u;PWD=***;"},
        {"srv\\inst", "u", "Pw7x", "DRIVER={ODBC Driver 18 for SQL Server};",
         "DRIVER={ODBC Driver 18 for SQL Server};SERVER=srv\\inst;DATABASE=db;UID=u;PWD=Pw7x;",
         "DRIVER={ODBC Driver 18 for SQL Server};SERVER=srv\\inst;DATABASE=db;UID=u;PWD=***;"},
        {"srv", "u", "Pw7x", "DRIVER={egal};", "DRIVER={SQL Server};SERVER=srv;DATABASE=db;UID=u;PWD=Pw7x;",
         "DRIVER={SQL Server};SERVER=srv;DATABASE=db;UID=u;PWD=***;"},
        {"srv", "u", "", "", "DRIVER={SQL Server};SERVER=srv;DATABASE=db;UID=u;Trusted_Connection=Yes;",
         "DRIVER={SQL Server};SERVER=srv;DATABASE=db;UID=u;Trusted_Connection=Yes;"},
        {"srv", "", "", "",
         "DRIVER={SQL Server};SERVER=srv;DATABASE=db;UID=" + anmeldename + ";Trusted_Connection=Yes;",
         "DRIVER={SQL Server};SERVER=srv;DATABASE=db;UID=" + anmeldename + ";Trusted_Connection=Yes;"},
        {"srv", "u", "p;w}=x", "", "DRIVER={SQL Server};SERVER=srv;DATABASE=db;UID=u;PWD={p;w}}=x};",
         "DRIVER={SQL Server};SERVER=srv;DATABASE=db;UID=u;PWD=***;"},
        {"", "u", "Pw7x", "", "db", "db"},
    };
    int nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(nr);
        // Written on every pass, also when empty, so that the driver of one case does not carry
        // over to the next.
        dienste.einstellungen["/Allgemein/SQLNativeClient_cmd"] = QString(f.nativeclient);
        // nr goes up only here, after the trace has used it, so each case has its own connector,
        // mssql0 to mssql6.
        auto db = neu("QTDS7", qPrintable(QString("mssql%1").arg(nr++)), true);
        db->setze_datenbankname(CQString("db"));
        db->setze_benutzer(CQString(f.benutzer));
        db->setze_passwort(CQString(f.passwort));
        db->setze_host(CQString(f.host));
        CQString gezeigt;
        EXPECT_EQ(db->gib_mssql_verbindungstext(&gezeigt), f.echt);
        EXPECT_EQ(gezeigt, f.gezeigt);

        CLogSammler log;
        QString fehler;
        ASSERT_TRUE(db->oeffne_datenbank(fehler, 400, false)) << fehler.toStdString();
        const auto& o = aufzeichnung().oeffnungen.last();
        EXPECT_EQ(o.datenbank, f.echt);
        // The login data is already part of the connection text and must not be passed a second
        // time.
        EXPECT_TRUE(o.benutzer.isEmpty() && o.passwort.isEmpty() && o.host.isEmpty());
        EXPECT_TRUE(log.enthaelt("DB-ODBC: '" + f.gezeigt + "'"));
        EXPECT_TRUE(log.enthaelt("MSSQL Zeit-Format:yyyy-MM-dd"));
        // Skipped for an empty password, which every log would contain.
        if (*f.passwort) {
            EXPECT_FALSE(log.alles().contains(f.passwort)) << log.alles().toStdString();
        }
    }
}

TEST_F(Aufgezeichnet, AccessVerbindungstexte)
{
    CAufzeichnungsTreiberRegistrierung treiber("QODBC");
    // The files must exist: a path without a file is taken over as it stands, as the case
    // fehlt.mdb shows.
    orvesta::test::schreibe_datei(fverz.pfad("alt.MDB"), "x");
    orvesta::test::schreibe_datei(fverz.pfad("neu.accdb"), "x");
    orvesta::test::schreibe_datei(fverz.pfad("quelle.dsn"), "x");
    orvesta::test::schreibe_datei(fverz.pfad("mit;semikolon.mdb"), "x");
    const QString mdb32 = "DRIVER={Microsoft Access Driver (*.mdb)};FIL={MS Access};DBQ=";
    const QString mdb64 = "DRIVER={Microsoft Access Driver (*.mdb, *.accdb)};FIL={MS Access};DBQ=";
    // The ending is compared without regard to case. An .mdb file gets the older driver in a
    // 32-bit program and the combined one in a 64-bit program; .accdb gets the combined one in
    // either. A .dsn file is passed on as it is. A path with a semicolon is put in braces, since
    // the semicolon would otherwise end the DBQ value.
    struct Fall {
        QString pfad;
        bool ist_64bit;
        QString erwartet;
    } faelle[] = {
        {fverz.qpfad("alt.MDB"), true, mdb64 + fverz.qpfad("alt.MDB")},
        {fverz.qpfad("alt.MDB"), false, mdb32 + fverz.qpfad("alt.MDB")},
        {fverz.qpfad("neu.accdb"), false, mdb64 + fverz.qpfad("neu.accdb")},
        {fverz.qpfad("quelle.dsn"), true, fverz.qpfad("quelle.dsn")},
        {fverz.qpfad("fehlt.mdb"), true, fverz.qpfad("fehlt.mdb")},
        {fverz.qpfad("mit;semikolon.mdb"), false, mdb32 + "{" + fverz.qpfad("mit;semikolon.mdb") + "}"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        auto db = neu("QODBCM", "access");
        db->setze_datenbankname(CQString(f.pfad));
        EXPECT_EQ(db->gib_access_verbindungstext(f.ist_64bit), f.erwartet);
    }
    auto db = neu("QODBC3M", "access_offen", true);
    // With .accdb the expected text is the same for 32 and 64 bits, so this check does not depend
    // on the build.
    db->setze_datenbankname(CQString(fverz.qpfad("neu.accdb")));
    QString fehler;
    ASSERT_TRUE(db->oeffne_datenbank(fehler, 400, false));
    EXPECT_EQ(aufzeichnung().oeffnungen.last().datenbank, mdb64 + fverz.qpfad("neu.accdb"));
    // With high precision Qt fetches numbers as strings, which avoids rounding.
    EXPECT_EQ(db->gib_qsqldatabase().numericalPrecisionPolicy(), QSql::HighPrecision);
}

TEST_F(Aufgezeichnet, OracleSidOderNamensaufloesung)
{
    CAufzeichnungsTreiberRegistrierung treiber("QOCI");
    // Host and port are used only together. If one is missing, neither reaches the driver, which
    // sees an empty host and Qt's unset port -1, and ORCL is left to Oracle's own name resolution.
    struct Fall {
        const char* host;
        int port;
        QString host_beim_oeffnen;
        int port_beim_oeffnen;
    } faelle[] = {
        {"ora1", 1521, "ora1", 1521},
        {"ora1", 0, "", -1},
        {"ora1", 99999999, "", -1},
        {"", 1521, "", -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.port);
        auto db = neu("QOCI8", "oracle", true);
        db->setze_datenbankname(CQString("ORCL"));
        db->setze_host(CQString(f.host));
        if (f.port == 1521) {
            EXPECT_TRUE(db->gib_qsqldatabase().hostName().isEmpty());  // waits for the port
        }
        db->setze_port(f.port);
        QString fehler;
        ASSERT_TRUE(db->oeffne_datenbank(fehler, 400, false));
        EXPECT_EQ(aufzeichnung().oeffnungen.last().host, f.host_beim_oeffnen);
        EXPECT_EQ(aufzeichnung().oeffnungen.last().port, f.port_beim_oeffnen);
        EXPECT_FALSE(db->ist_oracle8());
    }
    // A driver without the Unicode feature is taken for Oracle 8. The feature has to go before the
    // open, which makes that decision; the connections above still had it and answered false.
    aufzeichnung().merkmale.erase(QSqlDriver::Unicode);
    auto alt = neu("QOCI", "oracle8", true);
    CLogSammler log;
    QString fehler;
    ASSERT_TRUE(alt->oeffne_datenbank(fehler, 400, false));
    EXPECT_TRUE(alt->ist_oracle8());
    EXPECT_TRUE(log.enthaelt("- Oracle 8 Datenbank -"));
}

TEST_F(Verbindung, ThreadkopienMitEigenemNamen)
{
    auto quelle = neu("QSQLITE", "Abwasser");
    // A copy takes its settings from the source, so they are complete before the threads start.
    quelle->setze_sql_debug(2);
    quelle->setze_datenbankname(CQString(fverz.qpfad("abwasser.sqlite")));
    quelle->setze_passwort(CQString("egal"));
    QString fehler;
    ASSERT_TRUE(quelle->oeffne_datenbank(fehler, 400, false));

    // Each thread writes just its own slot, and the main thread reads after the joins, so no lock
    // is needed.
    QString namen[2], fehlertexte[2];
    bool offen[2] = {false, false};
    std::atomic<int> erzeugt{0};
    // Qt allows a connection to be used only in the thread that created it, so the copy is made,
    // checked and deleted in here. The counter makes both copies exist at once; equal names would
    // then collide instead of merely following each other.
    auto arbeite = [&](int i) {
        QString f;
        CCDataBase* kopie = new CCDataBase(*quelle, f);
        namen[i] = kopie->gib_verbindungsname();
        fehlertexte[i] = f;
        offen[i] = kopie->ist_offen() && kopie->gib_sql_debug() == 2
                   && kopie->gib_passwort() == QString("egal");
        // Both threads live until both copies exist.
        ++erzeugt;
        while (erzeugt.load() < 2) std::this_thread::yield();
        loesche_verbindung(kopie);
    };
    std::thread a(arbeite, 0), b(arbeite, 1);
    a.join();
    b.join();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(fehlertexte[i].isEmpty()) << fehlertexte[i].toStdString();
        EXPECT_TRUE(offen[i]);
        // The suffix is eight lower-case hex digits after the database name, not after the
        // connector.
        EXPECT_TRUE(QRegExp("Abwasser-DB_[0-9a-f]{8}").exactMatch(namen[i])) << namen[i].toStdString();
        // Deleting the copy must also take its name out of Qt's list, or each finished thread
        // would leave an entry behind.
        EXPECT_FALSE(QSqlDatabase::connectionNames().contains(namen[i]));
    }
    EXPECT_NE(namen[0], namen[1]);
}

TEST_F(Verbindung, ThreadkopieMeldetFehlschlag)
{
    auto quelle = neu("QSQLITE", "Gas");
    // The missing folder makes the copy's own open fail; the source is never opened here.
    quelle->setze_datenbankname(CQString(fverz.qpfad("fehlt/gas.sqlite")));
    QString fehler;
    std::thread arbeiter([&] {
        CCDataBase* kopie = new CCDataBase(*quelle, fehler);
        // A copy that could not connect is still a complete object and has to be deleted like any
        // other.
        loesche_verbindung(kopie);
    });
    arbeiter.join();
    // The constructor has no return value, so the failure arrives in the text. It begins with the
    // source's name and driver, followed by the message of the open, whose connector already has
    // the thread suffix.
    EXPECT_TRUE(fehler.startsWith("Fehler beim Verbinden Gas-DB QSQLITE: Datenbank 'Gas-DB' (Konnektor 'Gas-DB_"))
        << fehler.toStdString();
}

TEST_F(Verbindung, LoescheVerbindungEntferntNamen)
{
    // A plain pointer, because loesche_verbindung below takes over the deletion.
    auto* db = new CCDataBase(CQString("QSQLITE"), CQString("L-DB"), CQString("loeschen"), false);
    db->setze_datenbankname(CQString(":memory:"));
    QString fehler;
    ASSERT_TRUE(db->oeffne_datenbank(fehler, 400, false));
    EXPECT_TRUE(QSqlDatabase::connectionNames().contains("loeschen"));
    loesche_verbindung(db);
    EXPECT_FALSE(QSqlDatabase::connectionNames().contains("loeschen"));
    // A null pointer is accepted and does nothing.
    loesche_verbindung(nullptr);
}

// Connection checks on both real back ends.
class Verbindungstest : public orvesta::test::ImTempVerzeichnis,
                        public ::testing::WithParamInterface<int> {};

TEST_P(Verbindungstest, PruefeVerbindung)
{
    const QString name = "pruefe" + QString::number(GetParam());
    ORVESTA_BACKEND(db, GetParam(), name);
    db->setze_sql_debug(1);
    // Dropped before the log collector exists, because the statement contains the table name that
    // must not appear in the log below.
    CSqlAbfrage(CQString("DROP TABLE IF EXISTS ux_stoerungen"), db.get());
    CLogSammler log;

    // Open and no test wished: true without a statement.
    EXPECT_TRUE(db->pruefe_verbindung(true, ""));
    // An open connection with reopening forbidden is not tested either, although a table is named.
    EXPECT_TRUE(db->pruefe_verbindung(false, "ux_stoerungen"));
    EXPECT_FALSE(log.enthaelt("ux_stoerungen"));

    // The fault table is missing: reopened, tested again, still failing.
    EXPECT_FALSE(db->pruefe_verbindung(true, "ux_stoerungen"));
    // One count comes from the first test and one from the repeat after reopening; there is no
    // third try. The connection stays open, so false does not mean closed.
    EXPECT_EQ(log.anzahl("SELECT count(*) AS count FROM ux_stoerungen;"), 2);
    EXPECT_TRUE(db->ist_offen());

    CSqlAbfrage anlegen(CQString("CREATE TABLE ux_stoerungen (id INT)"), db.get());
    ASSERT_TRUE(anlegen.isActive());
    EXPECT_TRUE(db->pruefe_verbindung(true, "ux_stoerungen"));

    // Closed: false without reopening (and nothing logged), true with it.
    db->schliesse_datenbank();
    // Emptied here so that the check below sees only what the next call logs.
    log.leere();
    EXPECT_FALSE(db->pruefe_verbindung(false, "ux_stoerungen"));
    EXPECT_TRUE(log.zeilen().empty());
    EXPECT_TRUE(db->pruefe_verbindung(true, "ux_stoerungen"));
    EXPECT_TRUE(db->ist_offen());
    // The table would otherwise stay on the MariaDB server after the test.
    CSqlAbfrage(CQString("DROP TABLE ux_stoerungen"), db.get());
}

// The enum values become readable names, so a failure shows its back end.
INSTANTIATE_TEST_SUITE_P(Backends, Verbindungstest, ::testing::Values(int(eSQLite), int(eMySQL)),
                         [](const auto& info) { return info.param == eMySQL ? "MariaDB" : "SQLite"; });

TEST_F(Verbindung, AbfragegroesseFaelltAufStandardverbindungZurueck)
{
    auto sqlite = neu("QSQLITE", "groesse");
    EXPECT_FALSE(sqlite->kennt_abfragegroesse());
    // A connection without a kind has no driver of its own to ask, so it asks Qt's default
    // connection. None exists yet, hence false.
    auto ohne = neu("xyz", "ohne_treiber");
    EXPECT_FALSE(ohne->kennt_abfragegroesse());
    {
        CAufzeichnungsTreiberRegistrierung treiber("QOCI");
        // Added without a name, this becomes the default connection, and the same object now
        // answers true from the recording driver.
        QSqlDatabase::addDatabase("QOCI");
        EXPECT_TRUE(ohne->kennt_abfragegroesse());
    }
    // The default connection belongs to the whole process and would otherwise change the answer in
    // later tests.
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}
