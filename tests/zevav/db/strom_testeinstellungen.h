// The electricity database settings of a test that opens the database the
// way the program does: customer version 0, the installation root on the
// source tree (its support folder holds the shipped description), and a
// fresh SQLite file in the working folder or a fresh database on the
// MariaDB test server (dropped again at the end, the root restored).
#pragma once

#include "foundation/steuer/einstellungswerte.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "tests/zevav/db/zevav_testdatenbank.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/datenbank_version.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <optional>

namespace orvesta::test {

class CStromTesteinstellungen {
public:
    enum class EStand { bereit, ohne_mariadb, fehler };

    CStromTesteinstellungen() = default;
    CStromTesteinstellungen(const CStromTesteinstellungen&) = delete;
    CStromTesteinstellungen& operator=(const CStromTesteinstellungen&) = delete;
    ~CStromTesteinstellungen()
    {
        if (fwurzel_gesetzt)
            setze_orvesta_root(CQString(falte_wurzel));
        if (!fmariadb_name.isEmpty() && fzugang) {
            QString fehler;
            fuehre_mariadb_verwaltung_aus(
                *fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fmariadb_name), &fehler);
        }
    }

    // praefix names the MariaDB database ("orv_daten" ...); grund tells why
    // the database is not there.
    EStand richte_ein(CZevavTestDatenbank::EArt art, const char* praefix)
    {
        registriere_strom_einstellungen();
        setze_kundenversion(0);
        setze_infobasis_kundenversion(0);
        setze_standort_region_verwendung(0);
        setze_gespeicherte_db_version(-1);
        if (!fwurzel_gesetzt) {
            falte_wurzel = gib_orvesta_root().absolutePath();
            fwurzel_gesetzt = true;
        }
        setze_orvesta_root(CQString(
            QDir(QString::fromStdString(quellpfad("support")) + QStringLiteral("/..")).absolutePath()));
        for (const char* s : {"/Database/DB-SSL-Cert", "/Database/DB-SSL-Key", "/Database/DB-SSL-CA",
                              "/Database/DB-User", "/Database/DB-Host"})
            setze_einstellung_wert(s, CQString());
        setze_einstellung_wert("/Database/DB-Port", 99999999u);
        setze_db_passwort(CQString());
        if (art == CZevavTestDatenbank::SQLite) {
            setze_einstellung_wert("/Database/DB-Treiber", CQString("QSQLITE"));
            setze_einstellung_wert(
                "/Database/DB-Name",
                CQString(QDir::current().absoluteFilePath(QStringLiteral("strom.sqlite"))));
            return EStand::bereit;
        }
        std::string grund;
        fzugang = mariadb_zugang(&grund);
        if (!fzugang) {
            fgrund = QString::fromStdString(grund);
            return EStand::ohne_mariadb;
        }
        const QString name = QLatin1String(praefix) + QLatin1Char('_') +
                             QString::number(QCoreApplication::applicationPid()) + QLatin1Char('_') +
                             QString::number(QDateTime::currentMSecsSinceEpoch());
        if (!fuehre_mariadb_verwaltung_aus(*fzugang, QStringLiteral("CREATE DATABASE %1").arg(name),
                                           &fgrund))
            return EStand::fehler;
        fmariadb_name = name;
        setze_einstellung_wert("/Database/DB-Treiber", CQString("QMYSQL"));
        setze_einstellung_wert("/Database/DB-Name", CQString(fmariadb_name));
        setze_einstellung_wert("/Database/DB-Host", CQString(fzugang->host));
        setze_einstellung_wert("/Database/DB-User", CQString(fzugang->benutzer));
        setze_einstellung_wert("/Database/DB-Port", static_cast<unsigned>(fzugang->port));
        setze_db_passwort(CQString(fzugang->passwort));
        return EStand::bereit;
    }

    const QString& gib_grund() const { return fgrund; }
    const QString& gib_mariadb_name() const { return fmariadb_name; }

private:
    std::optional<MariaDbZugang> fzugang;
    QString fmariadb_name;
    QString fgrund;
    QString falte_wurzel;
    bool fwurzel_gesetzt = false;
};

// The program's first start on the database set up above: opened, the
// tables of the description created and checked (fatal failures of the
// calling test otherwise).
inline void richte_zevav_datenbank_ein()
{
    ASSERT_TRUE(oeffne_zevav_datenbank()) << gib_db_meldung().toStdString();
    CIDataBase* db = gib_zevav_datenbank();
    ASSERT_NE(db, nullptr);
    ASSERT_TRUE(db->gib_datenstruktur()->gib_fehlertext().isEmpty());
    CIDataBase::setze_automatische_tabellenpruefung(true);
    pruefe_fehlende_tabellen(true);
    ASSERT_EQ(pruefe_db_version(0), 0);
    QStringList liste;
    ASSERT_TRUE(pruefe_zevav_tabellen_teil1(&liste)) << liste.join('\n').toStdString();
    ASSERT_FALSE(db->pruefe_zevav_tabellen(nullptr, true, false));
    ASSERT_TRUE(db->pruefe_zevav_tabellen_teil2(&liste)) << liste.join('\n').toStdString();
}

}  // namespace orvesta::test
