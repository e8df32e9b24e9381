// Connection settings of the simulation database to a fresh SQLite file or
// a fresh database on the MariaDB test server, for the engine and the
// windows above it.
#pragma once

#include "asset/engine/asset_einstellungen.h"
#include "asset/engine/asset_verbindungen.h"
#include "asset/engine/asset_zustand.h"
#include "asset/engine/cassetsimulationdatabase.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/asset/menge_testdatenbank.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QSqlDatabase>
#include <QUuid>

namespace orvesta::test {

// Connection settings of the simulation database to a fresh SQLite file or
// a fresh MariaDB database; the database is dropped at the end.
class CSimulationsTestDb {
public:
    enum EArt { SQLite, MariaDB };

    explicit CSimulationsTestDb(EArt art)
    {
        kopiere_support_datei(QStringLiteral("asset_simulation_data.inf"));
        kopiere_support_datei(QStringLiteral("schaden_data.inf"));
        const auto& e = gib_simulationsdatenbank_einstellungen();
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        if (art == MariaDB) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                fgrund = QString::fromStdString(grund);
                return;
            }
            fzugang = *zugang;
            fname = QStringLiteral("orv_assetsim_") + kennung;
            if (!fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("CREATE DATABASE %1").arg(fname), &fgrund))
                return;
            e.setze_db_treiber(CQString("QMYSQL"));
            e.setze_db_name(CQString(fname));
            e.setze_db_host(CQString(fzugang.host));
            e.setze_db_user(CQString(fzugang.benutzer));
            e.setze_db_passwort(CQString(fzugang.passwort));
            setze_einstellung_wert(std::string("/AssetSimulation/SimulationsDatenbank/") + "DB-Port", static_cast<unsigned>(fzugang.port));
        } else {
            e.setze_db_treiber(CQString("QSQLITE"));
            e.setze_db_name(CQString(QDir::current().absoluteFilePath(QStringLiteral("sim_") + kennung + ".sqlite")));
            e.setze_db_host(CQString());
            e.setze_db_user(CQString());
            e.setze_db_passwort(CQString());
        }
        fbereit = true;
    }
    ~CSimulationsTestDb()
    {
        trenne_simulationsdatenbank();
        setze_autotest_simulationsdatenbank(false);
        if (!fname.isEmpty())
            fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fname), nullptr);
    }
    bool bereit() const { return fbereit; }
    const QString& grund() const { return fgrund; }
    const MariaDbZugang& zugang() const { return fzugang; }

    static QSqlDatabase qdb() { return gib_simulationsdatenbank_zustand().verbindung->gib_qsqldatabase(); }
    static QString tabelle(unsigned int nr)
    {
        return gib_asset_simulation_datenbank()->gib_datenstruktur()->gib_tabellenname(nr);
    }
    static QString spalte(unsigned int tab, unsigned int nr)
    {
        return gib_asset_simulation_datenbank()->gib_spaltenname(static_cast<int>(tab), static_cast<int>(nr));
    }

private:
    bool fbereit = false;
    QString fgrund;
    QString fname;
    MariaDbZugang fzugang;
    CMengeTestMisc fmisc;
};

}  // namespace orvesta::test
