/*
 * Gives tests a working folder of their own, byte-exact reading and writing of files, and a way to
 * the MariaDB test server. File errors are reported as non-fatal GoogleTest failures, so the
 * helper still returns and the test runs on. For the database, mariadb_zugang reads a state file
 * and yields either the access data or a reason; oeffne_mariadb builds on it and passes that
 * reason on.
 */
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>

#include <fstream>
#include <sstream>

namespace orvesta::test {

TempArbeitsverzeichnis::TempArbeitsverzeichnis()
    : falt(QDir::currentPath())
{
    if (!fverzeichnis.isValid())
        ADD_FAILURE() << "temporäres Verzeichnis nicht angelegt: "
                      << fverzeichnis.errorString().toStdString();
    else if (!QDir::setCurrent(fverzeichnis.path()))
        ADD_FAILURE() << "Arbeitsverzeichnis nicht gewechselt: "
                      << fverzeichnis.path().toStdString();
}

TempArbeitsverzeichnis::~TempArbeitsverzeichnis()
{
    // Runs before the member fverzeichnis is destroyed, so the process has already left the folder
    // when QTemporaryDir removes it.
    QDir::setCurrent(falt);
}

std::string TempArbeitsverzeichnis::pfad() const
{
    return fverzeichnis.path().toStdString();
}

std::string TempArbeitsverzeichnis::pfad(const std::string& name) const
{
    return fverzeichnis.filePath(QString::fromStdString(name)).toStdString();
}

QString TempArbeitsverzeichnis::qpfad(const QString& name) const
{
    return name.isEmpty() ? fverzeichnis.path() : fverzeichnis.filePath(name);
}

std::string lese_datei(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "Datei nicht lesbar: " << pfad;
        return {};
    }
    std::ostringstream inhalt;
    inhalt << in.rdbuf();
    return inhalt.str();
}

std::vector<std::string> lese_zeilen(const std::string& pfad)
{
    std::vector<std::string> zeilen;
    std::istringstream in(lese_datei(pfad));
    std::string zeile;
    while (std::getline(in, zeile)) {
        // The bytes were read in binary mode, so a Windows line end leaves its '\r' here:
        // "a\r\nb\n" gives "a" and "b", with no empty entry for the final line break.
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        zeilen.push_back(zeile);
    }
    return zeilen;
}

void schreibe_datei(const std::string& pfad, const std::string& inhalt)
{
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    if (!out)
        ADD_FAILURE() << "Datei nicht schreibbar: " << pfad;
    out << inhalt;
}

std::optional<MariaDbZugang> mariadb_zugang(std::string* grund)
{
    // Stores the reason if the caller wants one and returns std::nullopt, so that each early exit
    // below is a single return statement.
    auto setze = [&](const std::string& text) {
        if (grund)
            *grund = text;
        return std::nullopt;
    };
    // The build tree's state folder, unless the environment names another.
    QByteArray zustand = qgetenv("ORVESTA_TEST_STATE");
    if (zustand.isEmpty())
        zustand = ORVESTA_TEST_STATE_DIR;
    const QString ini = QDir(QString::fromLocal8Bit(zustand)).filePath("mariadb.ini");
    if (!QFile::exists(ini))
        return setze("kein MariaDB-Testserver gestartet (Test nicht über CTest gestartet? " + ini.toStdString() + " fehlt)");
    QSettings s(ini, QSettings::IniFormat);
    const QString status = s.value("status").toString();
    if (status != "ok")
        return setze(s.value("grund", "Status " + status).toString().toStdString());
    MariaDbZugang z;
    z.host = s.value("host").toString();
    z.port = s.value("port").toInt();
    z.datenbank = s.value("database").toString();
    z.benutzer = s.value("user").toString();
    z.passwort = s.value("password").toString();
    return z;
}

bool oeffne_mariadb(const QString& verbindungsname, std::string* fehler)
{
    std::string grund;
    auto z = mariadb_zugang(&grund);
    if (!z) {
        if (fehler)
            *fehler = grund;
        return false;
    }
    // db is only a handle: the connection stays registered under verbindungsname after the return,
    // also when open() fails, until QSqlDatabase::removeDatabase is called.
    QSqlDatabase db = QSqlDatabase::addDatabase("QMYSQL", verbindungsname);
    db.setHostName(z->host);
    db.setPort(z->port);
    db.setDatabaseName(z->datenbank);
    db.setUserName(z->benutzer);
    db.setPassword(z->passwort);
    if (!db.open()) {
        if (fehler)
            *fehler = db.lastError().text().toStdString();
        return false;
    }
    return true;
}

std::string quellpfad(const std::string& relativ)
{
    return std::string(ORVESTA_QUELL_DIR) + "/" + relativ;
}

}  // namespace orvesta::test
