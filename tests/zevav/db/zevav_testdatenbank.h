// An electricity database object for tests: a description of the test's own
// written into the working folder, the object over a fresh SQLite file or a
// fresh database on the MariaDB test server, opened on the calling thread.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "zevav/db/cidatabase.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <memory>
#include <string>
#include <vector>

namespace orvesta::test {

// Writes the text as orvesta_data.inf into the working folder.
inline bool schreibe_zevav_beschreibung(const QString& text)
{
    // The path is resolved against the working folder at the time of the call, so a test has to be
    // in its own folder before it writes. An existing description there is replaced completely.
    QFile datei(QDir::current().absoluteFilePath(QLatin1String(ZEVAV_BESCHREIBUNGSDATEI)));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray inhalt = text.toUtf8();
    // Compares bytes, not characters: an "ü" is one QChar but two bytes in UTF-8, so text.size()
    // would be the wrong measure. A short write counts as a failure.
    return datei.write(inhalt) == inhalt.size();
}

// Customer version and site/region setting while the object lives (the
// session variables are stored in the client mode).
class CZevavKunde {
public:
    explicit CZevavKunde(unsigned version, int standort_region = 0)
        : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        // The mode has to change before the values are set, because they are kept only in the
        // client mode. The destructor goes the other way round and puts the old mode back last.
        CSessionVars::gib_instanz().setze_modus_wert(2);
        falte_version = gib_kundenversion();
        setze_infobasis_kundenversion(version);
        setze_standort_region_verwendung(standort_region);
    }
    ~CZevavKunde()
    {
        setze_infobasis_kundenversion(falte_version);
        // Goes back to 0, not to an earlier value, so an object nested in another one ends the
        // outer setting too.
        setze_standort_region_verwendung(0);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    CZevavKunde(const CZevavKunde&) = delete;
    CZevavKunde& operator=(const CZevavKunde&) = delete;

private:
    int fmodus;
    unsigned falte_version = 0;
};

// The constructor works in steps and returns at the first one that fails, leaving the reason in
// ffehler and fbereit false. Callers check ist_bereit() first: after an early failure db() is
// null, and verbindung(), sql(), zeilen() and hat_tabelle() would dereference it.
class CZevavTestDatenbank {
public:
    enum EArt { SQLite, MariaDB };

    // With mit_beschreibung the description is read as well (message boxes
    // are closed by the caller's CBoxSchliesser).
    CZevavTestDatenbank(EArt art, const QString& beschreibung, bool mit_beschreibung = true)
    {
        if (!schreibe_zevav_beschreibung(beschreibung)) {
            ffehler = QStringLiteral("Beschreibung nicht geschrieben");
            return;
        }
        // Twelve hex digits without braces or dashes, so they fit unquoted into an SQL name. File,
        // server database and connection share them, which keeps objects living at the same time
        // apart.
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        CQString treiber("QSQLITE");
        CQString name(QDir::current().absoluteFilePath(QStringLiteral("zevav_") + kennung +
                                                      QStringLiteral(".sqlite")));
        if (art == MariaDB) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                ffehler = QString::fromStdString(grund);
                return;
            }
            fzugang = *zugang;
            // Set before the CREATE, so the destructor also tries the DROP when creating failed;
            // IF EXISTS covers that case.
            fmariadb_name = QStringLiteral("orv_zevav_") + kennung;
            if (!verwalte(QStringLiteral("CREATE DATABASE %1").arg(fmariadb_name)))
                return;
            treiber = CQString("QMYSQL");
            name = CQString(fmariadb_name);
        }
        fdb = std::make_unique<CIDataBase>(treiber, name, 0u,
                                           CQString(QStringLiteral("Zevav_DB_") + kennung));
        CCDataBase* v = fdb->gib_verbindung();
        // Host, port and login have to be in place before the connection is opened below. SQLite
        // needs only the file path passed as name.
        if (art == MariaDB) {
            v->setze_host(CQString(fzugang.host));
            v->setze_port(fzugang.port);
            v->setze_benutzer(CQString(fzugang.benutzer));
            v->setze_passwort(CQString(fzugang.passwort));
        }
        QString fehler;
        if (!v->oeffne_datenbank(fehler, 400, false)) {
            ffehler = fehler;
            return;
        }
        if (mit_beschreibung && !fdb->lese_datenbeschreibung()) {
            ffehler = QStringLiteral("Beschreibung nicht gelesen");
            return;
        }
        fbereit = true;
    }

    ~CZevavTestDatenbank()
    {
        // The database object goes before its database is dropped; the DROP uses the access data
        // in fzugang, not this object's connection.
        fdb.reset();
        if (!fmariadb_name.isEmpty())
            verwalte(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fmariadb_name));
    }
    CZevavTestDatenbank(const CZevavTestDatenbank&) = delete;
    CZevavTestDatenbank& operator=(const CZevavTestDatenbank&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }
    CIDataBase* db() const { return fdb.get(); }
    CCDataBase* verbindung() const { return fdb->gib_verbindung(); }

    bool sql(const QString& text) const
    {
        return fuehre_test_sql_aus(verbindung()->gib_qsqldatabase(), text);
    }
    std::vector<QStringList> zeilen(const QString& select) const
    {
        return lese_test_zeilen(verbindung()->gib_qsqldatabase(), select);
    }
    bool hat_tabelle(const QString& name) const
    {
        // A negative count stands for a missing table; an existing table without rows gives 0 and
        // is therefore found.
        return verbindung()->gib_anzahl_records(CQString(name), true, CQString()) >= 0;
    }

private:
    bool verwalte(const QString& text)
    {
        // Puts the reason straight into ffehler, which is why the constructor returns after a
        // failed CREATE without setting a text of its own.
        return fuehre_mariadb_verwaltung_aus(fzugang, text, &ffehler);
    }

    std::unique_ptr<CIDataBase> fdb;
    bool fbereit = false;
    QString ffehler;
    QString fmariadb_name;
    MariaDbZugang fzugang;
};

inline std::string zevav_art_name(const ::testing::TestParamInfo<CZevavTestDatenbank::EArt>& info)
{
    // Becomes part of the test name, where GoogleTest accepts only letters, digits and
    // underscores.
    return info.param == CZevavTestDatenbank::SQLite ? "SQLite" : "MariaDB";
}

}  // namespace orvesta::test
