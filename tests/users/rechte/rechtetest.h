// Test surroundings of the rights, group and staff code: a user-management
// database of the parameter's kind (tables with a name prefix of the test)
// described by a description file of the test; session mode and user;
// recorded messages and log lines.
#pragma once

#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

class CSessionDaten;

namespace rechtetest {

using EDb = orvesta::test::CBVTestDatenbank::EArt;
using orvesta::test::bv_art_name;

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
    orvesta::test::CBVMeldungen fmeldungen;
    std::unique_ptr<orvesta::test::CBVLogSammler> flog;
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
    // Leaves no user-management database.
    void entferne_datenbank() { fbv.reset(); }
    bool sql(const QString& text, const QVariantList& werte = QVariantList())
    {
        return fbv->sql(text, werte);
    }
    // Rows of "SELECT ..." as text lists ("NULL" for NULL).
    std::vector<QStringList> zeilen(const QString& select) { return fbv->zeilen(select); }
    // Physical names: prefix + "groups", "user", "access", "staff".
    QString tab(const char* name) const { return fpraefix + name; }

    QString fpraefix;
    std::unique_ptr<orvesta::test::CBVTestDatenbank> fbv;
    bool fmariadb = false;
};

}  // namespace rechtetest
