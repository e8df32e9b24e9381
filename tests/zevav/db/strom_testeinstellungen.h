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
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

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
    const std::optional<MariaDbZugang>& gib_zugang() const { return fzugang; }

private:
    std::optional<MariaDbZugang> fzugang;
    QString fmariadb_name;
    QString fgrund;
    QString falte_wurzel;
    bool fwurzel_gesetzt = false;
};

// The program's start on the database set up above: opened, the tables of
// the description created where missing and checked (fatal failures of the
// calling test otherwise).
inline void starte_zevav_datenbank()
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

// The MariaDB database that holds what the first start of this test
// program makes of the shipped description: named after the description's
// bytes and the program file, so that a changed description or a rebuilt
// program makes a new one.
inline QString zevav_vorlagenname()
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    QFile beschreibung(QString::fromStdString(quellpfad("support")) + QLatin1Char('/') +
                       QLatin1String(ZEVAV_BESCHREIBUNGSDATEI));
    if (beschreibung.open(QIODevice::ReadOnly))
        h.addData(beschreibung.readAll());
    const QFileInfo programm(QCoreApplication::applicationFilePath());
    h.addData(programm.absoluteFilePath().toUtf8());
    h.addData(QByteArray::number(programm.lastModified().toMSecsSinceEpoch()));
    return QStringLiteral("orv_vorlage_") + QString::fromLatin1(h.result().toHex().left(16));
}

// The program's first start for the database of the settings. On MariaDB
// the first start on a fresh database costs many schema statements, so it
// runs once per server and program: the first case that gets there runs it
// and keeps the tables with their rows as the template; the cases after it
// start on a copy of the template, where the program's open and table check
// find every table (cases running at once wait for the template).
inline void richte_zevav_datenbank_ein(const CStromTesteinstellungen& einstellungen)
{
    if (einstellungen.gib_mariadb_name().isEmpty() || !einstellungen.gib_zugang()) {
        starte_zevav_datenbank();
        return;
    }
    CMariaDbVerwaltung verwaltung(*einstellungen.gib_zugang());
    ASSERT_TRUE(verwaltung.ist_offen()) << verwaltung.gib_fehler().toStdString();
    const QString vorlage = zevav_vorlagenname();
    const QString ziel = einstellungen.gib_mariadb_name();
    // Held until released or the connection closes.
    ASSERT_EQ(verwaltung.wert(QStringLiteral("SELECT GET_LOCK(?, 600)"), {vorlage}), QStringLiteral("1"))
        << verwaltung.gib_fehler().toStdString();
    const QString stand = verwaltung.wert(
        QStringLiteral("SELECT SCHEMA_COMMENT FROM information_schema.SCHEMATA WHERE SCHEMA_NAME=?"),
        {vorlage});
    if (stand == QLatin1String("fertig")) {
        ASSERT_TRUE(verwaltung.kopiere_tabellen(vorlage, ziel)) << verwaltung.gib_fehler().toStdString();
        verwaltung.sql(QStringLiteral("SELECT RELEASE_LOCK('%1')").arg(vorlage));
        starte_zevav_datenbank();
        return;
    }
    starte_zevav_datenbank();
    if (::testing::Test::HasFatalFailure())
        return;
    // Marked complete only after every table is in.
    EXPECT_TRUE(verwaltung.sql(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(vorlage)) &&
                verwaltung.sql(QStringLiteral("CREATE DATABASE %1").arg(vorlage)) &&
                verwaltung.kopiere_tabellen(ziel, vorlage) &&
                verwaltung.sql(QStringLiteral("ALTER DATABASE %1 COMMENT 'fertig'").arg(vorlage)))
        << verwaltung.gib_fehler().toStdString();
}

}  // namespace orvesta::test
