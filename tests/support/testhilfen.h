// Helpers that keep the tests short.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

namespace orvesta::test {

// A fresh temporary folder that is the working directory while the object
// lives; the previous working directory is restored and the folder removed.
class TempArbeitsverzeichnis {
public:
    TempArbeitsverzeichnis();
    ~TempArbeitsverzeichnis();
    TempArbeitsverzeichnis(const TempArbeitsverzeichnis&) = delete;
    TempArbeitsverzeichnis& operator=(const TempArbeitsverzeichnis&) = delete;

    // Absolute path of the folder, and of a name inside it.
    std::string pfad() const;
    std::string pfad(const std::string& name) const;
    QString qpfad(const QString& name = QString()) const;

private:
    QTemporaryDir fverzeichnis;
    QString falt;
};

// Fixture whose tests run in their own temporary working directory.
class ImTempVerzeichnis : public ::testing::Test {
protected:
    TempArbeitsverzeichnis fverz;
};

// The whole file as bytes; fails the test (and returns "") when unreadable.
std::string lese_datei(const std::string& pfad);
// The file's lines without their line ends ("\n" or "\r\n").
std::vector<std::string> lese_zeilen(const std::string& pfad);
// Writes the bytes as they stand (creates or truncates the file).
void schreibe_datei(const std::string& pfad, const std::string& inhalt);
// Absolute path of a file of the repository ("support/x.inf"): test
// programs run in a temporary folder, and __FILE__ may be relative.
std::string quellpfad(const std::string& relativ);

// Access data of the private MariaDB test server.
struct MariaDbZugang {
    QString host;
    int port = 0;
    QString datenbank;
    QString benutzer;
    QString passwort;
};

// The access data when the server runs; std::nullopt with the reason when it
// does not (server binary absent, or no fixture started).
std::optional<MariaDbZugang> mariadb_zugang(std::string* grund = nullptr);

// Opens a QMYSQL connection under the given name to the test database.
// Fails the test when the server should be there but cannot be reached.
bool oeffne_mariadb(const QString& verbindungsname, std::string* fehler);

}  // namespace orvesta::test

// Skips the current test with a clear message when no MariaDB test server
// is there; declares `zugang` (MariaDbZugang) otherwise.
#define ORVESTA_BRAUCHT_MARIADB(zugang)                                        \
    std::string zugang##_grund;                                                \
    auto zugang##_opt = ::orvesta::test::mariadb_zugang(&zugang##_grund);      \
    if (!zugang##_opt) GTEST_SKIP() << "MariaDB-Test übersprungen: " << zugang##_grund; \
    const ::orvesta::test::MariaDbZugang& zugang = *zugang##_opt
