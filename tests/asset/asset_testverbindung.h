// A fresh test database of its own, SQLite file or MariaDB database on the
// test server, opened; the MariaDB database is dropped again at the end.
#pragma once

#include "foundation/db/ccdatabase.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QDir>
#include <QUuid>

#include <memory>

namespace orvesta::test {

class CAssetTestVerbindung {
public:
    enum EArt { SQLite, MariaDB };

    // praefix names the file, the database and the connection.
    CAssetTestVerbindung(EArt art, const QString& praefix)
    {
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        CQString treiber("QSQLITE");
        CQString name(QDir::current().absoluteFilePath(praefix.toLower() + QStringLiteral("_") + kennung +
                                                       QStringLiteral(".sqlite")));
        if (art == MariaDB) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                ffehler = QString::fromStdString(grund);
                return;
            }
            fzugang = *zugang;
            const QString db_name = QStringLiteral("orv_") + praefix.toLower() + QStringLiteral("_") + kennung;
            if (!fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("CREATE DATABASE %1").arg(db_name), &ffehler))
                return;
            fmariadb_name = db_name;
            treiber = CQString("QMYSQL");
            name = CQString(fmariadb_name);
        }
        const CQString verbindungsname(praefix + QStringLiteral("_") + kennung);
        fverbindung = std::make_unique<CCDataBase>(treiber, verbindungsname, verbindungsname, true);
        fverbindung->setze_datenbankname(name);
        if (art == MariaDB) {
            fverbindung->setze_host(CQString(fzugang.host));
            fverbindung->setze_port(fzugang.port);
            fverbindung->setze_benutzer(CQString(fzugang.benutzer));
            fverbindung->setze_passwort(CQString(fzugang.passwort));
        }
        QString fehler;
        if (!fverbindung->oeffne_datenbank(fehler, 400, false)) {
            ffehler = fehler;
            return;
        }
        foffen = true;
    }
    ~CAssetTestVerbindung()
    {
        if (fverbindung) fverbindung->schliesse_datenbank();
        fverbindung.reset();
        if (!fmariadb_name.isEmpty())
            fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fmariadb_name),
                                          nullptr);
    }
    CAssetTestVerbindung(const CAssetTestVerbindung&) = delete;
    CAssetTestVerbindung& operator=(const CAssetTestVerbindung&) = delete;

    bool ist_offen() const { return foffen; }
    const QString& gib_fehler() const { return ffehler; }
    CCDataBase* gib() const { return fverbindung.get(); }

private:
    std::unique_ptr<CCDataBase> fverbindung;
    bool foffen = false;
    QString ffehler;
    QString fmariadb_name;
    MariaDbZugang fzugang;
};

}  // namespace orvesta::test
