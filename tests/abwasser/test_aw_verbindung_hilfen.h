// The sewage database reached through the sector's own connect routine:
// the connection settings point at a fresh SQLite file of the working
// folder or a fresh database on the MariaDB test server, the shipped table
// description lies in the working folder. The destructor disconnects and
// drops the MariaDB database.
#pragma once

#include "abwasser/aw_verbindung.h"
#include "abwasser/db/cawdatabase.h"
#include "abwasser/model/registrierung_abwasser.h"
#include "tests/abwasser/db/aw_zwei_sitzungen.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace orvesta::test {

enum class EAWArt { SQLite, MariaDB };

inline std::string aw_art_name(const ::testing::TestParamInfo<EAWArt>& info)
{
    return info.param == EAWArt::SQLite ? "SQLite" : "MariaDB";
}

class CAWVerbindungsDb {
public:
    explicit CAWVerbindungsDb(EAWArt art)
    {
        registriere_abwasser_einstellungen();
        setze_db_misc_daten(&fmisc);
        const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("abwasser_data.inf"));
        QFile::remove(ziel);
        QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/abwasser_data.inf"), ziel);
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        setze_aw_db_passwort(CQString());
        gib_sv_abwasser_db_db_port().setze_wert(99999999u);
        if (art == EAWArt::MariaDB) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                ffehler = QString::fromStdString(grund);
                return;
            }
            fzugang = *zugang;
            const QString name = QStringLiteral("orv_awv_") + kennung;
            if (!fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("CREATE DATABASE %1").arg(name), &ffehler))
                return;
            fmariadb_name = name;
            setze_aw_db_treiber(CQString("QMYSQL"));
            setze_aw_db_host(CQString(fzugang.host));
            setze_aw_db_name(CQString(name));
            setze_aw_db_benutzer(CQString(fzugang.benutzer));
            setze_aw_db_passwort(CQString(fzugang.passwort));
            gib_sv_abwasser_db_db_port().setze_wert(static_cast<unsigned int>(fzugang.port));
        } else {
            setze_aw_db_treiber(CQString("QSQLITE"));
            setze_aw_db_host(CQString());
            setze_aw_db_name(CQString(QDir::current().absoluteFilePath(QStringLiteral("aw_%1.sqlite").arg(kennung))));
            setze_aw_db_benutzer(CQString());
        }
        fbereit = true;
    }
    ~CAWVerbindungsDb()
    {
        trenne_aw_datenbank();
        setze_aw_db_autotest(false);
        if (!fmariadb_name.isEmpty())
            fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fmariadb_name),
                                          nullptr);
        gib_sv_abwasser_db_db_port().setze_wert(99999999u);
        setze_db_misc_daten(nullptr);
    }
    CAWVerbindungsDb(const CAWVerbindungsDb&) = delete;
    CAWVerbindungsDb& operator=(const CAWVerbindungsDb&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }
    bool ist_mariadb() const { return !fmariadb_name.isEmpty(); }

private:
    CAWSitzungenMisc fmisc;
    bool fbereit = false;
    QString ffehler;
    QString fmariadb_name;
    MariaDbZugang fzugang;
};

// Base of the connection tests: a temporary working folder and the
// settings of the parameter's kind (MariaDB skipped without test server).
class AWVerbindungTest : public ::testing::TestWithParam<EAWArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == EAWArt::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fdb = std::make_unique<CAWVerbindungsDb>(GetParam());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }
    void TearDown() override { fdb.reset(); }

    TempArbeitsverzeichnis fverz;
    std::unique_ptr<CAWVerbindungsDb> fdb;
};

}  // namespace orvesta::test
