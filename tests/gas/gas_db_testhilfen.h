// The gas database on a SQLite file of the test's working folder, connected
// through the module's connect routine and removed again; and the session's
// user administration with or without the administrator right.
#pragma once

#include "gas/db/gas_db_verbinden.h"
#include "gas/model/gas_verbindung.h"

#include "foundation/einstellungen/anmeldung.h"
#include "users/anmeldung/cuserman.h"

#include <QDir>
#include <QFile>

namespace orvesta::test {

class CGasSqliteDb {
public:
    explicit CGasSqliteDb(const QString& datei = QStringLiteral("gas_test.sqlite"))
    {
        fpfad = QDir::current().absoluteFilePath(datei);
        QFile::remove(fpfad);
        setze_gas_db_treiber(CQString("QSQLITE"));
        setze_gas_db_host(CQString());
        setze_gas_db_name(CQString(fpfad));
        setze_gas_db_autotest(true);
        fverbunden = verbinde_gas_db();
    }
    ~CGasSqliteDb()
    {
        trenne_gas_db();
        setze_gas_db_autotest(false);
        QFile::remove(fpfad);
    }
    CGasSqliteDb(const CGasSqliteDb&) = delete;
    CGasSqliteDb& operator=(const CGasSqliteDb&) = delete;

    bool ist_verbunden() const { return fverbunden; }
    const QString& gib_pfad() const { return fpfad; }

private:
    QString fpfad;
    bool fverbunden = false;
};

// User administration on with the given rights while it lives.
class CGasTestRechte {
public:
    CGasTestRechte(bool admin, bool grant)
    {
        setze_mit_benutzerverwaltung(true);
        CUserMan::setze_b_admin(admin);
        CUserMan::setze_b_grant(grant);
    }
    ~CGasTestRechte()
    {
        CUserMan::setze_b_admin(false);
        CUserMan::setze_b_grant(false);
        setze_mit_benutzerverwaltung(false);
    }
    CGasTestRechte(const CGasTestRechte&) = delete;
    CGasTestRechte& operator=(const CGasTestRechte&) = delete;
};

}  // namespace orvesta::test
