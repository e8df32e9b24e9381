// A sector database reached through the sector's own connect routine: the
// connection settings point at a fresh SQLite file of the working folder or
// a fresh database on the MariaDB test server, the shipped table
// description lies in the working folder. The destructor disconnects and
// drops the MariaDB database.
//
// TSektor names the sector's connection functions and texts (static
// members): Datenbank, beschreibung(), mariadb_praefix(), sqlite_praefix(),
// registriere_einstellungen(), setze_treiber/host/name/benutzer/passwort(),
// port(), trenne(), setze_autotest(), datenbank(), verbindung().
#pragma once

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

namespace orvesta::test {

enum class ESektorArt { SQLite, MariaDB };

inline std::string sektor_art_name(const ::testing::TestParamInfo<ESektorArt>& info)
{
    return info.param == ESektorArt::SQLite ? "SQLite" : "MariaDB";
}

class CSektorVerbindungsMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

template <class TSektor>
class CSektorVerbindungsDb {
public:
    explicit CSektorVerbindungsDb(ESektorArt art)
    {
        TSektor::registriere_einstellungen();
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(TSektor::beschreibung());
        QFile::remove(ziel);
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/") + TSektor::beschreibung(), ziel);
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        TSektor::setze_passwort(CQString());
        TSektor::port().setze_wert(99999999u);
        if (art == ESektorArt::MariaDB) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                ffehler = QString::fromStdString(grund);
                return;
            }
            fzugang = *zugang;
            const QString name = TSektor::mariadb_praefix() + kennung;
            if (!fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("CREATE DATABASE %1").arg(name), &ffehler))
                return;
            fmariadb_name = name;
            TSektor::setze_treiber(CQString("QMYSQL"));
            TSektor::setze_host(CQString(fzugang.host));
            TSektor::setze_name(CQString(name));
            TSektor::setze_benutzer(CQString(fzugang.benutzer));
            TSektor::setze_passwort(CQString(fzugang.passwort));
            TSektor::port().setze_wert(static_cast<unsigned int>(fzugang.port));
        } else {
            TSektor::setze_treiber(CQString("QSQLITE"));
            TSektor::setze_host(CQString());
            TSektor::setze_name(CQString(QDir::current().absoluteFilePath(
                QStringLiteral("%1%2.sqlite").arg(TSektor::sqlite_praefix(), kennung))));
            TSektor::setze_benutzer(CQString());
        }
        fbereit = true;
    }
    ~CSektorVerbindungsDb()
    {
        TSektor::trenne();
        TSektor::setze_autotest(false);
        if (!fmariadb_name.isEmpty())
            fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fmariadb_name),
                                          nullptr);
        TSektor::port().setze_wert(99999999u);
        setze_db_misc_daten(nullptr);
    }
    CSektorVerbindungsDb(const CSektorVerbindungsDb&) = delete;
    CSektorVerbindungsDb& operator=(const CSektorVerbindungsDb&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }
    bool ist_mariadb() const { return !fmariadb_name.isEmpty(); }

private:
    CSektorVerbindungsMisc fmisc;
    bool fbereit = false;
    QString ffehler;
    QString fmariadb_name;
    MariaDbZugang fzugang;
};

// Rows of a sector table on the current connection; -1 on failure.
template <class TSektor>
int sektor_tabellenzeilen(unsigned int tabelle)
{
    auto* db = TSektor::datenbank();
    QSqlQuery q(TSektor::verbindung()->gib_qsqldatabase());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(db->gib_tabellenname(tabelle))) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// The columns of a locked row: table, id, year, lock and holder.
struct SSektorSperrspalten {
    unsigned int tabelle, id, jahr, sperre, wer;
};

// A locked row of the table, held by anwender.
template <class TSektor>
bool sektor_sperre_zeile(const SSektorSperrspalten& s, int id, const QString& anwender)
{
    auto* db = TSektor::datenbank();
    const unsigned t = s.tabelle;
    QSqlQuery q(TSektor::verbindung()->gib_qsqldatabase());
    q.prepare(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5) VALUES (?,2024,'X',?)")
                  .arg(db->gib_tabellenname(t), db->gib_spaltenname(t, s.id), db->gib_spaltenname(t, s.jahr),
                       db->gib_spaltenname(t, s.sperre), db->gib_spaltenname(t, s.wer)));
    q.addBindValue(id);
    q.addBindValue(anwender);
    return q.exec();
}

// Base of the connection tests: a temporary working folder and the
// settings of the parameter's kind (MariaDB skipped without test server).
template <class TSektor>
class CSektorVerbindungTestBasis : public ::testing::TestWithParam<ESektorArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == ESektorArt::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fdb = std::make_unique<CSektorVerbindungsDb<TSektor>>(GetParam());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    void TearDown() override { fdb.reset(); }

    TempArbeitsverzeichnis fverz;
    std::unique_ptr<CSektorVerbindungsDb<TSektor>> fdb;
};

}  // namespace orvesta::test
