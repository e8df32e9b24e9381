// A connection to a fresh SQLite file or MariaDB database (dropped again)
// holding the tables that the given statements create and fill: the customer
// tables of the gas look-up tests. On MariaDB without a test server fgrund
// names why the test is skipped.
#pragma once

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <initializer_list>

namespace orvesta::test {

// Gives a look-up test its own database for the lifetime of the object. The constructor picks the
// driver, opens the connection and runs the statements in the given order; the destructor undoes
// this. After construction a caller reads fbereit first: if it is false, fgrund tells why to skip
// and ffehler what failed.
class CGasKundentabellen {
public:
    CGasKundentabellen(bool mariadb, std::initializer_list<const char*> anweisungen)
    {
        // Twelve hex digits without hyphens, usable in a file name and in an unquoted database
        // name. They keep parallel runs apart.
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        CQString treiber("QSQLITE");
        CQString name(QDir::current().absoluteFilePath(QStringLiteral("kunde_%1.sqlite").arg(kennung)));
        if (mariadb) {
            std::string grund;
            const auto zugang = mariadb_zugang(&grund);
            if (!zugang) {
                fgrund = QString::fromStdString(grund);
                return;
            }
            fzugang = *zugang;
            // Stored before the database is created, so the destructor tries to drop it even if a
            // later step fails.
            fdb = QStringLiteral("orv_kunde_") + kennung;
            if (!fuehre_mariadb_verwaltung_aus(fzugang,
                                               QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(fdb),
                                               &ffehler))
                return;
            treiber = CQString("QMYSQL");
            name = CQString(fdb);
        } else {
            fdatei = name;
        }
        const CQString v(QStringLiteral("kunde_") + kennung);
        fverbindung = new CCDataBase(treiber, v, v, true);
        fverbindung->setze_datenbankname(name);
        if (mariadb) {
            fverbindung->setze_host(CQString(fzugang.host));
            fverbindung->setze_port(fzugang.port);
            fverbindung->setze_benutzer(CQString(fzugang.benutzer));
            fverbindung->setze_passwort(CQString(fzugang.passwort));
        }
        if (!fverbindung->oeffne_datenbank(ffehler, 400, false)) return;
        // Tables must come before the rows that fill them. The first failing statement ends the
        // run, and ffehler then holds its text.
        for (const char* sql : anweisungen) {
            CSqlAbfrage abfrage(CQString(QString::fromUtf8(sql)), fverbindung);
            if (!abfrage.isActive()) {
                ffehler = QString::fromUtf8(sql);
                return;
            }
        }
        // Reached only when the connection is open and no statement has failed.
        fbereit = true;
    }
    ~CGasKundentabellen()
    {
        // The connection is removed first, so that the database is dropped and the file deleted
        // without it still being open.
        loesche_verbindung(fverbindung);
        if (!fdb.isEmpty())
            fuehre_mariadb_verwaltung_aus(fzugang, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(fdb), nullptr);
        if (!fdatei.isEmpty()) QFile::remove(fdatei);
    }
    // A copy would remove the same connection and database a second time.
    CGasKundentabellen(const CGasKundentabellen&) = delete;
    CGasKundentabellen& operator=(const CGasKundentabellen&) = delete;

    // Owned by this object; callers may use it but must not delete it.
    CCDataBase* fverbindung = nullptr;
    bool fbereit = false;
    QString fgrund;
    QString ffehler;

private:
    MariaDbZugang fzugang;
    QString fdb;
    QString fdatei;
};

}  // namespace orvesta::test
