// The gas database on a SQLite file of the test's working folder, connected
// through the module's connect routine and removed again; and the session's
// user administration with or without the administrator right.
#pragma once

#include "gas/db/cgasdatabase.h"
#include "gas/db/gas_db_verbinden.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/gas_verbindung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/einstellungen/anmeldung.h"
#include "users/anmeldung/cuserman.h"

#include <QDir>
#include <QFile>

namespace orvesta::test {

// The working folder gets the shipped table description (the reader looks
// it up by name) and the description reader its system data.
class CGasBeschreibung {
public:
    class CMisc : public CDBMiscDaten {
    public:
        bool ist_oesterreich_variante() override { return false; }
    };
    CGasBeschreibung()
    {
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("gas_data.inf"));
        QFile::remove(ziel);
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/gas_data.inf"), ziel);
        setze_db_misc_daten(&fmisc);
    }
    ~CGasBeschreibung() { setze_db_misc_daten(nullptr); }
    CGasBeschreibung(const CGasBeschreibung&) = delete;
    CGasBeschreibung& operator=(const CGasBeschreibung&) = delete;

private:
    CMisc fmisc;
};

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
        // The database object is the access of the records while it lives.
        fvorher = gib_gas_datenbank_zugriff();
        if (fverbunden) setze_gas_datenbank_zugriff(gib_gas_datenbank());
    }
    ~CGasSqliteDb()
    {
        setze_gas_datenbank_zugriff(fvorher);
        trenne_gas_db();
        setze_gas_db_autotest(false);
        QFile::remove(fpfad);
    }
    CGasSqliteDb(const CGasSqliteDb&) = delete;
    CGasSqliteDb& operator=(const CGasSqliteDb&) = delete;

    bool ist_verbunden() const { return fverbunden; }
    const QString& gib_pfad() const { return fpfad; }

private:
    CGasBeschreibung fbeschreibung;
    CGasDatenbankZugriff* fvorher = nullptr;
    QString fpfad;
    bool fverbunden = false;
};

// User administration on with the given rights while it lives.
class CGasTestRechte {
public:
    CGasTestRechte(bool admin, bool grant)
    {
        // The session's rights are kept only once the program is a client.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        setze_mit_benutzerverwaltung(true);
        CUserMan::setze_b_admin(admin);
        CUserMan::setze_b_grant(grant);
    }
    ~CGasTestRechte()
    {
        CUserMan::setze_b_admin(false);
        CUserMan::setze_b_grant(false);
        setze_mit_benutzerverwaltung(false);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    CGasTestRechte(const CGasTestRechte&) = delete;
    CGasTestRechte& operator=(const CGasTestRechte&) = delete;

private:
    int fmodus = 0;
};

}  // namespace orvesta::test
