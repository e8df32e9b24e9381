// Connection object: construction, settings, getters, opening, thread copies
// and disposal.
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/db/dbdienste.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/umgebung.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <cstdint>

namespace {

// Builds, configures, opens and disposes of one Qt database connection for several database kinds.
// The setters keep each value in the object and, for kinds that log in through the handle, pass it
// on to the Qt connection as well; for Access, SQL Server and SQLite the open itself puts the
// target into the database name. Handle access goes through gib_qsqldatabase, which returns either
// the member handle or the connection registered under the object's name. A worker thread gets a
// copy with its own registered connection, opened in the constructor. Settings must be made before
// oeffne_datenbank, and loesche_verbindung is the way to close, delete and unregister in the right
// order.
QString tr_db(const char* text) { return QCoreApplication::translate("CCDataBase", text); }

CQCat& protokoll() { return *CQCat::gib_instanz(); }

// 99999999 is the initial value of fport, so it means that no port was given, and 0 is treated the
// same way.
bool port_gesetzt(int port) { return port != 99999999 && port != 0; }

// For these kinds the setters only fill the members. oeffne_datenbank later clears host, user and
// password on the handle and writes a connection string or file path as the database name.
bool ohne_anmeldedaten_am_handle(int typ)
{
    return typ == eAccess || typ == eMSSQL || typ == eSQLite;
}

// An empty name stands for Qt's default connection. Registering, looking up and removing must all
// map it through here, or they would address different connections.
QString qt_verbindungsname(const QString& name)
{
    return name.isEmpty() ? QString(QSqlDatabase::defaultConnection) : name;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

CCDataBase::CCDataBase(const CQString& treiber, const CQString& anzeigename,
                       const CQString& verbindungsname, bool protokoll_an)
    : ftyp(gib_datenbanktyp(treiber)),
      fprotokoll(protokoll_an),
      ftreiber(treiber),
      fdatumsformat("yyyy-MM-dd"),
      fanzeigename(anzeigename),
      fverbindungsname(verbindungsname)
{
    init_handle();
}

// Registers the connection without opening it. A missing Qt driver makes the handle invalid; that
// is warned about even when logging is off, and a later oeffne_datenbank then fails with "Keine
// Zuordnung".
void CCDataBase::init_handle()
{
    fdatenbank = QSqlDatabase::addDatabase(gib_qt_treibername(ftyp),
                                           qt_verbindungsname(fverbindungsname));
    if (!fdatenbank.isValid())
        protokoll().warn(CQString(
            tr_db("Datenbank %1 konnte nicht zugeordnet werden").arg(gib_meldungsname())));
    else if (fprotokoll)
        protokoll().info(CQString(tr_db("Datenbank %1 wurde zugeordnet.").arg(gib_meldungsname())));
    // Qt allows a connection to be used only in the thread that created it, so the creating thread
    // is remembered here.
    fthread = QThread::currentThread();
}

// Takes over the settings, registers a second connection for the calling thread and opens it.
// Prepared statements, dummy columns and the MySQL version are not taken over; they start with
// their defaults. Logging stays on only for Oracle.
CCDataBase::CCDataBase(const CCDataBase& quelle, QString& fehler)
    : ftyp(quelle.ftyp),
      foracle8(quelle.foracle8),
      fprotokoll(quelle.ftyp == eOracle),
      fsql_debug(quelle.fsql_debug),
      fdatenbankname(quelle.fdatenbankname),
      fhost(quelle.fhost),
      fport(quelle.fport),
      fbenutzer(quelle.fbenutzer),
      ftreiber(quelle.ftreiber),
      fdatumsformat(quelle.fdatumsformat),
      fanzeigename(quelle.fanzeigename)
{
    fehler.clear();
    fthread = QThread::currentThread();
    const auto adresse = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(fthread));
    // The name joins the display name and the low 32 bits of the thread object's address as eight
    // hex digits: "Kunden" with 0x1a2b gives "Kunden_00001a2b". addDatabase replaces a registered
    // connection of the same name, so the copy must not reuse the source's name.
    fverbindungsname = CQString(QString("%1_%2").arg(fanzeigename).arg(adresse, 8, 16, QChar('0')));
    fdatenbank = QSqlDatabase::addDatabase(gib_qt_treibername(ftyp), fverbindungsname);
    // From here on gib_qsqldatabase returns the member handle directly, so the setters below work
    // on the new connection and not on a lookup by name.
    feigenes_handle = true;

    // The initializer list filled most members already; the setters are called again because they
    // also write to the new handle.
    setze_datenbankname(quelle.fdatenbankname);
    setze_benutzer(quelle.fbenutzer);
    // The stored form is decoded because the handle needs the clear text; setze_passwort then
    // encodes it again for this object.
    setze_passwort(hole_aus_speicher(quelle.fpasswort));
    // For Oracle this reaches the handle only because fport was already copied in the initializer
    // list; setze_host holds the host back while no port is set.
    setze_host(quelle.fhost);
    setze_port(quelle.fport);
    setze_ssl_cert(quelle.fssl_cert);
    setze_ssl_ca(quelle.fssl_ca);
    setze_ssl_key(quelle.fssl_key);
    setze_ssl_cipher(quelle.fssl_cipher);

    if (ist_offen()) return;
    const QString kopf = tr_db("Fehler beim Verbinden %1 %2: %3");
    try {
        QString oeffnungsfehler;
        if (!oeffne_datenbank(oeffnungsfehler, 400, true)) {
            fehler = kopf.arg(fanzeigename, ftreiber, oeffnungsfehler);
        } else {
            // Even after a successful open the driver may have left a database message. It is
            // handed to the caller in fehler while the connection stays open.
            const QString db_text = gib_qsqldatabase().lastError().databaseText();
            if (!db_text.isEmpty()) fehler = kopf.arg(fanzeigename, ftreiber, db_text);
        }
    } catch (...) {
        // Exceptions from the open end here and become an error text, so the caller learns of them
        // through fehler.
        fehler = kopf.arg(fanzeigename, ftreiber, "CCDataBase::thread: Exception!!");
    }
}

CCDataBase::~CCDataBase()
{
    // Direct and prepared statements belong to the open handle, so they are released before it is
    // closed.
    vergiss_direkt(true);
    fvorbereitet.clear();
    ffehlgeschlagen.reset();
    if (feigentuemer && fdatenbank.isValid()) fdatenbank.close();
}

// The order matters: name and ownership are read while the object still exists, and removeDatabase
// comes after the delete, because Qt warns about a connection still in use as long as the object's
// QSqlDatabase member refers to it.
void loesche_verbindung(CCDataBase* verbindung)
{
    if (!verbindung) return;
    const bool eigentuemer = verbindung->ist_eigentuemer();
    const QString name = qt_verbindungsname(verbindung->gib_verbindungsname());
    verbindung->schliesse_datenbank();
    delete verbindung;
    if (eigentuemer) QSqlDatabase::removeDatabase(name);
}

// ---------------------------------------------------------------------------
// Settings

void CCDataBase::setze_sql_debug(int stufe) { fsql_debug = stufe; }

void CCDataBase::setze_datumsformat(const CQString& format) { fdatumsformat = format; }

void CCDataBase::setze_datenbankname(const CQString& name)
{
    fdatenbankname = name;
    if (ohne_anmeldedaten_am_handle(ftyp)) return;
    // QSqlDatabase is a shared handle: changing this local copy changes the registered connection
    // itself.
    QSqlDatabase db = gib_qsqldatabase();
    if (db.isValid()) db.setDatabaseName(name);
}

// An Oracle host is held back from the handle until a port is known, since without a port the open
// goes by tnsnames.ora. setze_port passes the stored host on later.
void CCDataBase::setze_host(const CQString& host)
{
    fhost = host;
    if (ohne_anmeldedaten_am_handle(ftyp)) return;
    if (ftyp == eOracle && !port_gesetzt(fport)) return;
    QSqlDatabase db = gib_qsqldatabase();
    if (db.isValid()) db.setHostName(host);
}

void CCDataBase::setze_benutzer(const CQString& benutzer)
{
    fbenutzer = benutzer;
    if (ohne_anmeldedaten_am_handle(ftyp)) return;
    QSqlDatabase db = gib_qsqldatabase();
    if (db.isValid()) db.setUserName(benutzer);
}

// The member keeps only the encoded form, which gib_passwort decodes on demand. Kinds that take a
// connection string get the password from there at the open.
void CCDataBase::setze_passwort(const CQString& klartext)
{
    fpasswort = verberge_im_speicher(klartext);
    if (ohne_anmeldedaten_am_handle(ftyp)) return;
    QSqlDatabase db = gib_qsqldatabase();
    if (db.isValid()) db.setPassword(klartext);
}

// An unset value leaves the earlier port in place. For Oracle the host follows the port onto the
// handle, which covers the usual order of host first, port second.
void CCDataBase::setze_port(int port)
{
    if (!port_gesetzt(port)) return;
    fport = port;
    QSqlDatabase db = gib_qsqldatabase();
    if (!db.isValid()) return;
    db.setPort(port);
    if (ftyp == eOracle) db.setHostName(fhost);
}

// An empty or nonexistent path leaves the earlier value, so this setter cannot clear the option.
// The key and CA setters work the same way.
void CCDataBase::setze_ssl_cert(const CQString& datei)
{
    if (!datei.isEmpty() && QFileInfo::exists(datei)) fssl_cert = datei;
}

void CCDataBase::setze_ssl_key(const CQString& datei)
{
    if (!datei.isEmpty() && QFileInfo::exists(datei)) fssl_key = datei;
}

void CCDataBase::setze_ssl_ca(const CQString& datei)
{
    if (!datei.isEmpty() && QFileInfo::exists(datei)) fssl_ca = datei;
}

// Only an empty text is ignored; whether the value fits the option syntax is checked later in
// gib_mysql_optionen.
void CCDataBase::setze_ssl_cipher(const CQString& cipher)
{
    if (!cipher.isEmpty()) fssl_cipher = cipher;
}

// ---------------------------------------------------------------------------
// Getters

QSqlDatabase CCDataBase::gib_qsqldatabase() const
{
    if (feigenes_handle) return fdatenbank;
    // The second argument false keeps the lookup from opening the connection as a side effect. An
    // unknown name gives an invalid handle, which callers test with isValid.
    return QSqlDatabase::database(qt_verbindungsname(fverbindungsname), false);
}

bool CCDataBase::ist_offen() const
{
    const QSqlDatabase db = gib_qsqldatabase();
    return db.isValid() && db.isOpen();
}

CQString CCDataBase::gib_passwort() const { return hole_aus_speicher(fpasswort); }

// The status row holds the variable's name in column 0 and its value in column 1. A failed query
// gives the same empty text as an unencrypted connection, and oeffne_datenbank refuses both when
// SSL options are set.
CQString CCDataBase::gib_ssl_cipher() const
{
    QSqlQuery abfrage(gib_qsqldatabase());
    CQString cipher;
    if (!abfrage.exec("SHOW SESSION STATUS LIKE 'Ssl_cipher'")) return cipher;
    while (abfrage.next()) cipher = CQString(abfrage.value(1).toString());
    return cipher;
}

CQString CCDataBase::gib_treiberfehler() const
{
    const QSqlDatabase db = gib_qsqldatabase();
    if (!db.isValid())
        return CQString(tr_db("Datenbank '%1' ist nicht zugeordnet.").arg(fverbindungsname));
    return CQString(db.lastError().driverText());
}

CQString CCDataBase::gib_datenbankfehler() const
{
    const QSqlDatabase db = gib_qsqldatabase();
    if (!db.isValid())
        return CQString(tr_db("Datenbank '%1' ist nicht zugeordnet.").arg(fverbindungsname));
    return CQString(db.lastError().databaseText());
}

// One option is enough to make encryption mandatory: oeffne_datenbank then closes a MySQL
// connection that has no cipher.
bool CCDataBase::hat_ssl_optionen() const
{
    return !fssl_cert.isEmpty() || !fssl_key.isEmpty() || !fssl_ca.isEmpty()
           || !fssl_cipher.isEmpty();
}

CQString CCDataBase::gib_meldungsname() const
{
    QString name = QString("'%1'").arg(fanzeigename);
    if (!fverbindungsname.isEmpty()) name += QString(" (Konnektor '%1')").arg(fverbindungsname);
    return CQString(name);
}

// ---------------------------------------------------------------------------
// Connection texts

QString odbc_wert(const QString& wert)
{
    static const QString sonderzeichen = QStringLiteral("[]{}(),;?*=!@");
    // Leading or trailing blanks need braces as much as special characters do. An empty value
    // stays bare.
    bool klammern = !wert.isEmpty() && (wert.front().isSpace() || wert.back().isSpace());
    for (int i = 0; !klammern && i < wert.size(); ++i) klammern = sonderzeichen.contains(wert.at(i));
    if (!klammern) return wert;
    QString innen = wert;
    // A closing brace would end the quoted value early, so it is doubled: "a;b}" becomes
    // "{a;b}}}".
    innen.replace('}', "}}");
    return "{" + innen + "}";
}

CQString CCDataBase::gib_access_verbindungstext(bool ist_64bit) const
{
    const QFileInfo datei(fdatenbankname);
    const QString endung = datei.suffix().toLower();
    // Anything but an existing .mdb or .accdb file is passed on as given, so the setting may also
    // hold a text that is no file path.
    if (!datei.exists() || (endung != "mdb" && endung != "accdb")) return fdatenbankname;
    // The driver's registered name depends on its generation: "(*.mdb)" for the old 32-bit one,
    // "(*.mdb, *.accdb)" for the newer one, which 64-bit programs need for .mdb files too.
    const bool mit_accdb = endung == "accdb" || ist_64bit;
    return CQString(QString("DRIVER={Microsoft Access Driver (*.mdb%1)};FIL={MS Access};DBQ=%2")
                        .arg(mit_accdb ? ", *.accdb" : "", odbc_wert(fdatenbankname)));
}

CQString CCDataBase::gib_mssql_verbindungstext(CQString* protokolltext) const
{
    // Without a host the database name is used unchanged as the whole connection text, for the log
    // as well.
    if (fhost.isEmpty()) {
        if (protokolltext) *protokolltext = fdatenbankname;
        return fdatenbankname;
    }
    QString treiber = "DRIVER={SQL Server};";
    // A backslash marks a named instance such as "PC1\SQL". The driver part then comes from the
    // setting, which is joined directly to "SERVER=" and so must end in a semicolon itself.
    if (fhost.contains('\\')) {
        treiber = gib_db_einstellung(CQString("/Allgemein/SQLNativeClient_cmd"), true).toString();
        if (treiber.isEmpty()) treiber = "DRIVER={SQL Native Client};";
    }
    const QString anfang = treiber + QString("SERVER=%1;DATABASE=%2;")
                                         .arg(odbc_wert(fhost), odbc_wert(fdatenbankname));
    QString echt;
    QString gezeigt;
    // No password means Windows authentication; the user name falls back to the Windows login.
    // With a password two strings are built that differ only in the PWD value.
    if (fpasswort.isEmpty()) {
        const QString benutzer = fbenutzer.isEmpty() ? gib_windows_anmeldename() : QString(fbenutzer);
        echt = gezeigt = anfang + QString("UID=%1;Trusted_Connection=Yes;").arg(odbc_wert(benutzer));
    } else {
        echt = anfang + QString("UID=%1;PWD=%2;").arg(odbc_wert(fbenutzer), odbc_wert(gib_passwort()));
        gezeigt = anfang + QString("UID=%1;PWD=***;").arg(odbc_wert(fbenutzer));
    }
    if (protokolltext) *protokolltext = CQString(gezeigt);
    return CQString(echt);
}

// Empty options are left out. With only a CA file "/k/ca.pem" the result is "MYSQL_OPT_RECONNECT =
// 1;SSL_CA=/k/ca.pem;". On a bad value optionen stays untouched, so the caller must check the
// result.
bool CCDataBase::gib_mysql_optionen(CQString& optionen, QString* fehler) const
{
    // The driver splits its options at ";" and trims them; such values cannot
    // be written.
    QString text = "MYSQL_OPT_RECONNECT = 1;";
    const std::pair<const char*, const CQString*> liste[] = {
        {"SSL_CERT=", &fssl_cert}, {"SSL_KEY=", &fssl_key}, {"SSL_CA=", &fssl_ca},
        {"SSL_CIPHER=", &fssl_cipher}};
    for (const auto& [name, wert] : liste) {
        if (wert->isEmpty()) continue;
        if (wert->contains(';') || *wert != wert->trimmed()) {
            // chopped(1) drops the "=" from the option name for the message.
            if (fehler)
                *fehler = tr_db("Ungültiger Wert für %1 '%2'").arg(QString(name).chopped(1), *wert);
            return false;
        }
        text += name + *wert + ";";
    }
    optionen = CQString(text);
    return true;
}

// ---------------------------------------------------------------------------
// Opening

bool CCDataBase::oeffne_datenbank(QString& fehler, int prioritaet, bool eigenes_handle)
{
    // This must be set before the first gib_qsqldatabase call, because it decides which handle is
    // opened.
    feigenes_handle = eigenes_handle;
    fehler.clear();
    // The trailing "%1" is added after the name is filled in; each failure below puts its own
    // reason there.
    const QString kopf =
        tr_db("Datenbank %1 kann nicht geöffnet werden").arg(gib_meldungsname()) + ": %1";
    QSqlDatabase db = gib_qsqldatabase();
    if (!db.isValid()) {
        fehler = kopf.arg(tr_db("Keine Zuordnung"));
        protokoll().warn(CQString(fehler));
        return false;
    }

    if (fprotokoll) {
        protokoll().info(CQString(tr_db("Versuche Datenbank '%1' (%2) zu öffnen.")
                                      .arg(fanzeigename, fverbindungsname)));
        protokoll().info(CQString(QString("DB-Driver: '%1'").arg(db.driverName())));
        protokoll().info(CQString(QString("DB-Host: '%1'").arg(db.hostName())));
        protokoll().info(CQString(QString("DB-Port: '%1'").arg(db.port())));
        protokoll().info(CQString(QString("DB-Name: '%1'").arg(db.databaseName())));
        protokoll().info(CQString(QString("DB-User: '%1'").arg(db.userName())));
        protokoll().info(CQString(db.password().isEmpty() ? "DB-Pass: <leer>" : "DB-Pass: *...*"));
    }

    switch (ftyp) {
    case eAccess: {
        const CQString text = gib_access_verbindungstext(ist_64bit_windows());
        // The connection string carries everything the driver needs, so separate login fields on
        // the handle are emptied.
        db.setHostName(QString());
        db.setUserName(QString());
        db.setPassword(QString());
        if (fprotokoll) protokoll().info(CQString(QString("DB-ODBC: '%1'").arg(text)));
        db.setDatabaseName(text);
        break;
    }
    case eOracle:
        // With both port and host the handle's values are used and the database name serves as
        // SID. Otherwise host and port are reset, -1 being Qt's "no port", and the name is
        // resolved through tnsnames.ora.
        if (port_gesetzt(fport) && !fhost.isEmpty()) {
            if (fprotokoll) protokoll().info("Oracle: verwende SID");
        } else {
            if (fprotokoll) protokoll().info("Oracle: verwende 'tnsnames.ora'");
            db.setHostName(QString());
            db.setPort(-1);
        }
        break;
    case eMSSQL: {
        CQString gezeigt;
        const CQString text = gib_mssql_verbindungstext(&gezeigt);
        db.setHostName(QString());
        db.setUserName(QString());
        db.setPassword(QString());
        if (fprotokoll) protokoll().info(CQString(QString("DB-ODBC: '%1'").arg(gezeigt)));
        db.setDatabaseName(text);
        break;
    }
    case eSQLite:
        db.setHostName(QString());
        db.setUserName(QString());
        db.setPassword(QString());
        db.setDatabaseName(fdatenbankname);
        protokoll().info(CQString(QString("DB-Name: '%1'").arg(fdatenbankname)));
        break;
    case eMySQL: {
        CQString optionen;
        QString optionsfehler;
        // A value that cannot be written stops the open here, so no connection is made with an SSL
        // option silently missing.
        if (!gib_mysql_optionen(optionen, &optionsfehler)) {
            fehler = kopf.arg(optionsfehler);
            protokoll().log(prioritaet, CQString(fehler));
            return false;
        }
        db.setConnectOptions(optionen);
        break;
    }
    default: break;
    }

    if (db.open()) {
        if (ftyp == eMySQL) {
            setze_mysql_version();
            const CQString cipher = gib_ssl_cipher();
            if (hat_ssl_optionen()) {
                if (!cipher.isEmpty()) {
                    protokoll().info(CQString("DB Verbindung Cipher: " + cipher));
                } else {
                    // SSL was asked for: without an agreed cipher the
                    // connection is not used.
                    protokoll().error("DB Verbindung Cipher: <leer>");
                    // Closing here makes the isOpen at the end return false, so the caller sees a
                    // failed open with the reason in fehler.
                    db.close();
                    fehler = kopf.arg(tr_db("Keine SSL-Verschlüsselung ausgehandelt"));
                    protokoll().log(prioritaet, CQString(fehler));
                }
            } else if (!cipher.isEmpty()) {
                protokoll().info(CQString("DB Verbindung Cipher: " + cipher));
            }
        } else if (ftyp == eAccess) {
            // High precision makes Qt deliver numeric values as text, which avoids rounding to
            // double.
            db.setNumericalPrecisionPolicy(QSql::HighPrecision);
        } else if (ftyp == eOracle) {
            // The driver knows its Unicode support only after connecting; its absence is taken as
            // the sign of an Oracle 8 database.
            foracle8 = !db.driver()->hasFeature(QSqlDriver::Unicode);
            if (foracle8 && fprotokoll) protokoll().info("- Oracle 8 Datenbank -");
        } else if (ftyp == eMSSQL && fprotokoll) {
            protokoll().info(CQString(QString("MSSQL Zeit-Format:%1").arg(fdatumsformat)));
        }
    } else {
        // Driver and database texts are read right after the failed open, before another call on
        // the handle can replace the last error.
        const QString zeile1 = kopf.arg(gib_treiberfehler());
        const QString zeile2 = tr_db("Fehlermeldung: %1").arg(gib_datenbankfehler());
        protokoll().log(prioritaet, CQString(zeile1));
        protokoll().log(prioritaet, CQString(zeile2));
        fehler = zeile1 + "\n" + zeile2;
    }

    if (ftyp == eMySQL) lade_auto_increment_info();
    return db.isOpen();
}

ORV_RECORD_FUNKTION(ccdatabase_klasse, "CCDataBase")
