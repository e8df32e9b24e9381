// Test surroundings of the rights, group and staff code: a user-management
// database on SQLite (a file in the test's folder) or on the MariaDB test
// server (tables with a name prefix of the test), described by a
// description file written into the test's folder; session mode and user;
// recorded message boxes and log lines.
#pragma once

#include "foundation/core/fangen.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "tests/foundation/widgets/logsammler.h"
#include "tests/support/testhilfen.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

class CCDataBase;
class CSessionDaten;

namespace rechtetest {

class CMeldungen : public CShellDienste {
public:
    int melde_kritisch(QWidget*, const CQString& titel, const CQString& text, int, int) override;
    int melde_warnung(QWidget*, const CQString& titel, const CQString& text, int, int) override;
    void setze_wartecursor(bool, bool*) override {}
    QStringList texte;
};

enum class EDb { SQLite, MariaDB };
std::string db_name(const ::testing::TestParamInfo<EDb>& info);

// Which optional columns the description lists.
struct SSpaltenwahl {
    bool abteilung = true;
    bool benutzertelefon = true;
    bool bezirk = true;
    bool gruppentelefon = true;
};

// Base fixture: log, message boxes, mode 0, no session, user
// administration on, empty rights and group lists.
class CUmgebung : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    bool log_enthaelt(const std::string& teil) const;
    // Server mode with a session of that user id (the server's own record
    // of who logged in).
    CSessionDaten& server_sitzung(int anwender_id);
    // Client mode (OrvestaQt).
    void client_modus();

    orvesta::test::TempArbeitsverzeichnis fverz;
    CMeldungen fmeldungen;
    std::unique_ptr<CLogSammler> flog;
    std::unique_ptr<CSessionDaten> fsitzung;
};

// Fixture with a user-management database of the parameter's kind.
class CDbUmgebung : public CUmgebung, public ::testing::WithParamInterface<EDb> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the tables and the description and makes the database the
    // process-wide user-management database. false: the test is skipped.
    bool baue(const SSpaltenwahl& wahl = SSpaltenwahl());
    // Drops the tables (MariaDB) and leaves no user-management database.
    void entferne_datenbank();
    bool sql(const QString& text, const QVariantList& werte = QVariantList());
    // Rows of "SELECT ..." as text lists ("NULL" for NULL).
    std::vector<QStringList> zeilen(const QString& select);
    // Physical names: prefix + "groups", "user", "access", "staff".
    QString tab(const char* name) const { return fpraefix + name; }

    QString fpraefix;
    QString fverbindungsname;
    CCDataBase* fdb = nullptr;  // owned by the user-management object
    std::vector<QString> ftabellen;
    bool fmariadb = false;
};

}  // namespace rechtetest
