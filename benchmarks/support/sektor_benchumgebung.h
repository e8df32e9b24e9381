// What the sector benchmarks share in their set-ups: the application and
// working folder of a run over records in memory, the environment made once
// per process, and for a run over an SQLite database the start, the opened
// database, the description reader's misc data, an administrator's rights,
// the filling of a table and the bare forward-only read of a SELECT.
#pragma once

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "tests/sektor/sektor_alle_rechte.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <memory>

// Skips the benchmark with fehler; whether there was one.
inline bool bench_abbruch(benchmark::State& state, const QString& fehler)
{
    if (fehler.isEmpty()) return false;
    state.SkipWithError(fehler.toStdString().c_str());
    return true;
}

// The C number format and a fresh working folder; false (and fehler "no
// working folder") when the folder cannot be made.
inline bool oeffne_benchordner(std::unique_ptr<QTemporaryDir>& ordner, QString& fehler)
{
    std::setlocale(LC_NUMERIC, "C");
    ordner = std::make_unique<QTemporaryDir>();
    if (ordner->isValid() && QDir::setCurrent(ordner->path())) return true;
    fehler = QStringLiteral("no working folder");
    return false;
}

// A run over records in memory: its own application object (unless there is
// one), the working folder and the sector's test access (the table
// description of the source tree as the records' value stores).
template <class Zugriff>
struct SSektorBenchBasis {
    QString fehler;
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<Zugriff> zugriff;

    // False (with fehler) when the working folder cannot be made.
    bool richte_ein(const char* programm)
    {
        static int argc = 1;
        static char* argv[] = {const_cast<char*>(programm), nullptr};
        if (QCoreApplication::instance() == nullptr) app = std::make_unique<QCoreApplication>(argc, argv);
        if (!oeffne_benchordner(ordner, fehler)) return false;
        zugriff = std::make_unique<Zugriff>();
        return true;
    }
    // The description before the application.
    void raeume_auf()
    {
        zugriff.reset();
        ordner.reset();
        app.reset();
    }
};

// U made once per process by einrichten; when that succeeded, U::raeume_auf
// runs at the process end.
template <class U>
U& einmalige_benchumgebung(bool (*einrichten)(U&))
{
    static U u;
    static bool fertig = false;
    if (fertig) return u;
    fertig = true;
    if (!einrichten(u)) return u;
    std::atexit([] { einmalige_benchumgebung<U>(nullptr).raeume_auf(); });
    return u;
}

// ---- runs over an SQLite database

class CBenchMisc : public CDBMiscDaten {
public:
    bool ist_oesterreich_variante() override { return false; }
};

// The application (unless there is one), the working folder and misc as the
// description reader's misc data; false (with fehler) without a folder.
inline bool starte_db_bench(const char* programm, std::unique_ptr<QTemporaryDir>& ordner, CBenchMisc& misc,
                            QString& fehler)
{
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programm), nullptr};
    // Lives until the process ends: its destruction among the exit handlers
    // would come after Qt's own.
    if (QCoreApplication::instance() == nullptr) new QCoreApplication(argc, argv);
    if (!oeffne_benchordner(ordner, fehler)) return false;
    setze_db_misc_daten(&misc);
    return true;
}

// Copies a shipped description file of the source tree's support folder
// into the working folder; false (with fehler "<datei> not copied") when
// that fails.
inline bool kopiere_beschreibung(const QString& quellordner, const QString& datei, QString& fehler)
{
    if (QFile::copy(quellordner + QStringLiteral("/support/") + datei, datei)) return true;
    fehler = datei + QStringLiteral(" not copied");
    return false;
}

// Opens the SQLite database datei in the working folder under the
// connection name; false (with fehler) when it does not open.
inline bool oeffne_benchdatenbank(std::unique_ptr<CCDataBase>& verbindung, const char* name, const QString& datei,
                                  QString& fehler)
{
    verbindung = std::make_unique<CCDataBase>(CQString("QSQLITE"), CQString(name), CQString(name), true);
    verbindung->setze_datenbankname(CQString(QDir::current().absoluteFilePath(datei)));
    QString text;
    if (verbindung->oeffne_datenbank(text, 400, false)) return true;
    fehler = text;
    return false;
}

// Desktop mode and every network readable and writable, as a server of an
// administrator answers.
inline void setze_alle_benchrechte()
{
    CSessionVars::gib_instanz().setze_modus_wert(2);
    setze_rechte_anfragen(std::make_shared<orvesta::test::CSektorAlleRechte>());
}

// "INSERT INTO tabelle (spalten) VALUES (?,...)".
inline QString bench_insert_text(const QString& tabelle, const QStringList& spalten)
{
    QStringList platzhalter;
    for (int i = 0; i < spalten.size(); ++i) platzhalter << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabelle, spalten.join(QLatin1Char(',')), platzhalter.join(QLatin1Char(',')));
}

// anzahl rows of zeile(0 .. anzahl - 1) into tabelle, in one transaction.
inline bool fuelle_benchtabelle(QSqlDatabase qdb, const QString& tabelle, const QStringList& spalten, int anzahl,
                                const std::function<QVariantList(int)>& zeile)
{
    if (!qdb.transaction()) return false;
    QSqlQuery q(qdb);
    if (!q.prepare(bench_insert_text(tabelle, spalten))) return false;
    for (int i = 0; i < anzahl; ++i) {
        const QVariantList werte = zeile(i);
        for (int k = 0; k < werte.size(); ++k) q.bindValue(k, werte[k]);
        if (!q.exec()) return false;
    }
    return qdb.commit();
}

// The bare limit of a list: select run forward-only, the first spalten
// values of every row read; the number of rows.
inline int lies_benchzeilen(QSqlDatabase qdb, const QString& select, int spalten)
{
    QSqlQuery q(qdb);
    q.setForwardOnly(true);
    q.exec(select);
    int zeilen = 0;
    while (q.next()) {
        for (int k = 0; k < spalten; ++k) benchmark::DoNotOptimize(q.value(k));
        ++zeilen;
    }
    return zeilen;
}
