// Connection settings of the simulation database to a fresh SQLite file or
// a fresh database on the MariaDB test server, for the engine and the
// windows above it.
#pragma once

#include "asset/engine/asset_einstellungen.h"
#include "asset/engine/asset_verbindungen.h"
#include "asset/engine/asset_zustand.h"
#include "asset/asset_bezeichner.h"
#include "asset/cmengeobject.h"
#include "asset/engine/cassetsimulationdatabase.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/asset/menge_testdatenbank.h"
#include "tests/support/testhilfen.h"

#include <QDir>
#include <QSqlDatabase>
#include <QUuid>

#include <utility>
#include <vector>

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

// An aging model row of the class with its curve points (age, rate; the
// bounds half and twice the rate), written into the connected simulation
// database. False when a statement fails.
inline bool schreibe_test_alterungsmodell(int id, const CMengeObject& art, const char* evunr, const char* nummer,
                                          int typ, const std::vector<std::pair<int, double>>& punkte)
{
    auto tab = [](unsigned int nr) { return CSimulationsTestDb::tabelle(nr); };
    auto sp = [](unsigned int t, unsigned int nr) { return CSimulationsTestDb::spalte(t, nr); };
    auto sql = [](const QString& text) { return fuehre_test_sql_aus(CSimulationsTestDb::qdb(), text); };
    const CBasisMengeKey& k = art.fschluessel;
    const unsigned int t = e_t_alterungsmodelle;
    if (!sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7,%8,%9,%10,%11) "
                            "VALUES (%12,'%13',%14,%15,%16,%17,%18,'%19','Modell %12',%20)")
                 .arg(tab(t), sp(t, e_am_r_id), sp(t, e_am_s_evunr), sp(t, e_am_e_spggrp), sp(t, e_am_e_class),
                      sp(t, e_am_e_subclass), sp(t, e_am_e_typ1), sp(t, e_am_e_typ2), sp(t, e_am_s_nummer))
                 .arg(sp(t, e_am_s_name), sp(t, e_am_e_motyp))
                 .arg(id)
                 .arg(QString::fromLatin1(evunr))
                 .arg(static_cast<int>(k.fnetzschluessel.spgruppe))
                 .arg(k.fclass)
                 .arg(k.fsubclass)
                 .arg(k.ftyp1)
                 .arg(k.ftyp2)
                 .arg(QString::fromLatin1(nummer))
                 .arg(typ)))
        return false;
    const unsigned int kt = e_t_alterkurven;
    int nr = id * 1000;
    for (const auto& [alter, rate] : punkte)
        if (!sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7) VALUES (%8,%9,%10,%11,%12,%13)")
                     .arg(tab(kt), sp(kt, e_ak_r_id), sp(kt, e_ak_g_id), sp(kt, e_ak_i_alter), sp(kt, e_ak_d_rate),
                          sp(kt, e_ak_d_lim_unten), sp(kt, e_ak_d_lim_oben))
                     .arg(++nr)
                     .arg(id)
                     .arg(alter)
                     .arg(rate)
                     .arg(rate / 2)
                     .arg(rate * 2)))
            return false;
    return true;
}

}  // namespace orvesta::test
