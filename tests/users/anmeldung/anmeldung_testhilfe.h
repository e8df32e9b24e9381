// Fixture of the login tests: a user-management database (SQLite or the
// MariaDB test server) with groups and users, user administration on, and
// the session store put back after each test.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/einstellungen/anmeldung.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "users/db/cbvdatabase.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariant>

#include <memory>

namespace orvesta::test {

struct SNutzer {
    int id;
    QString name;
    QString recht;         // letter, empty for NULL
    int gruppe;            // -1 for NULL
    QString kennwort;      // stored form
    QString module = {};   // five characters '1', '0' or ' ' (NULL) for modes 0..4
};

class CAnmeldeTest : public ::testing::TestWithParam<CBVTestDatenbank::EArt> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Plain SQL with bound values on the calling thread's connection.
    bool sql(const QString& text, const QVariantList& werte = {});
    // The first value of a query (null when no row).
    QVariant wert(const QString& text, const QVariantList& werte = {});
    QString tabelle(unsigned t) const;
    QString spalte(unsigned t, unsigned s) const;

    void lege_gruppe_an(int id, const QString& name);
    void lege_nutzer_an(const SNutzer& n);
    // Groups 7 "Netz" and 9 "Verwaltung"; meier (1, W, group 7, "geheim",
    // modules 0 and 4) and o'brien (2, A, group 9, "chef", all modules).
    void lege_grundbestand_an();
    // Stored password form of a user.
    QString gespeichert(const QString& name);
    QVariant nutzerwert(const QString& name, unsigned spalte);

    // Session store modes: 0, 1 (server), 2 (client).
    void setze_modus(int modus);

    std::unique_ptr<CBVTestDatenbank> fdb;
    CBoxSchliesser fboxen;
};

// PBKDF2 form, computed once per password for the run.
QString pbkdf2(const QString& kennwort);

}  // namespace orvesta::test

#define ANMELDE_ARTEN ::testing::Values(orvesta::test::CBVTestDatenbank::SQLite, orvesta::test::CBVTestDatenbank::MariaDB)
