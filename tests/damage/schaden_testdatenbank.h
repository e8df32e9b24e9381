// A damage database of the tests: SQLite in the test's working folder with
// the shipped description and its tables, made the current damage database
// while it lives.
#pragma once

#include "damage/csedatabase.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <memory>

namespace schadenseiten_test {

// Misc data of the description reader (no Austrian variant), installed while
// it lives unless another one is installed already.
class CSchadenTestMiscDaten : public CDBMiscDaten {
public:
    CSchadenTestMiscDaten()
    {
        // An object that is already installed keeps its place; feigen remembers whether this one
        // was installed and must be removed again.
        if (!gib_db_misc_daten()) {
            setze_db_misc_daten(this);
            feigen = true;
        }
    }
    ~CSchadenTestMiscDaten() override
    {
        // Removes only its own registration: if another object was installed in the meantime, that
        // one stays.
        if (feigen && gib_db_misc_daten() == this) setze_db_misc_daten(nullptr);
    }
    CSchadenTestMiscDaten(const CSchadenTestMiscDaten&) = delete;
    CSchadenTestMiscDaten& operator=(const CSchadenTestMiscDaten&) = delete;
    bool ist_oesterreich_variante() override { return false; }

private:
    bool feigen = false;
};

class CSchadenTestDatenbank {
public:
    // Reports failure through ffehler instead of throwing. Each early return leaves fbereit false,
    // so a test has to check ist_bereit before it uses db().
    CSchadenTestDatenbank()
    {
        const QString beschreibung = QStringLiteral("schaden_data.inf");
        if (!QFile::exists(beschreibung))
            QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/schaden_data.inf"), beschreibung);
        // Id128 gives 32 hex digits without braces or dashes; the first 12 go into both the
        // connection name and the file name, so several databases can exist side by side in one
        // process and folder.
        const QString kennung = QUuid::createUuid().toString(QUuid::Id128).left(12);
        fverbindung = std::make_unique<CCDataBase>(CQString("QSQLITE"), CQString("Schaden-Test"),
                                                   CQString(QStringLiteral("Schaden_Test_") + kennung), false);
        fverbindung->setze_datenbankname(
            CQString(QDir::current().absoluteFilePath(QStringLiteral("schaden_") + kennung + QStringLiteral(".sqlite"))));
        QString fehler;
        if (!fverbindung->oeffne_datenbank(fehler, 400, false)) {
            ffehler = fehler;
            return;
        }
        // Works on a raw pointer to the connection, which therefore has to outlive it.
        fdb = std::make_unique<CSEDataBase>(fverbindung.get(), nullptr);
        if (!lese_datenbankbeschreibung(fdb.get())) {
            ffehler = QStringLiteral("Beschreibung nicht gelesen");
            return;
        }
        // Here true means failure, the opposite of the two calls before.
        if (fdb->erzeuge_fehlende_tabellen()) {
            ffehler = QStringLiteral("Tabellen nicht angelegt");
            return;
        }
        // Swapped in only after every step has succeeded, so a failed construction leaves the
        // current damage database alone.
        falt = gib_schadensdatenbank();
        setze_schadensdatenbank(fdb.get());
        fbereit = true;
    }
    ~CSchadenTestDatenbank()
    {
        // Without fbereit nothing was swapped and falt is still null, so writing it back would
        // remove a database that belongs to someone else.
        if (fbereit) setze_schadensdatenbank(falt);
        fdb.reset();
    }
    CSchadenTestDatenbank(const CSchadenTestDatenbank&) = delete;
    CSchadenTestDatenbank& operator=(const CSchadenTestDatenbank&) = delete;

    bool ist_bereit() const { return fbereit; }
    const QString& gib_fehler() const { return ffehler; }
    CSEDataBase* db() const { return fdb.get(); }

    // Runs a statement with bound values; false (and the error kept) when
    // it fails.
    bool sql(const QString& text, const QVariantList& werte = {})
    {
        // Values are bound by position: the first entry of werte fills the first question mark.
        QSqlQuery q(fverbindung->gib_qsqldatabase());
        q.prepare(text);
        for (const QVariant& w : werte) q.addBindValue(w);
        if (q.exec()) return true;
        ffehler = q.lastError().text();
        return false;
    }
    // Number of manufacturer rows of that name.
    int anzahl_hersteller(const QString& name)
    {
        QSqlQuery q(fverbindung->gib_qsqldatabase());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM ux_schaden_hersteller WHERE hersteller = ?"));
        q.addBindValue(name);
        // COUNT yields a row even when nothing matches, so 0 means no such manufacturer and -1 a
        // failed query.
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }

private:
    // Declared first so that the misc data is installed before the constructor body reads the
    // description, and removed last.
    CSchadenTestMiscDaten fmisc;
    std::unique_ptr<CCDataBase> fverbindung;
    std::unique_ptr<CSEDataBase> fdb;
    CSEDataBase* falt = nullptr;
    bool fbereit = false;
    QString ffehler;
};

}  // namespace schadenseiten_test
