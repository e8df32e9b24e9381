// The quantity CSV import (customer version 38): one operator's year read
// from a semicolon file and written into the quantity table of a SQLite
// damage database in one transaction, as the import job does. The bare
// limit reads the same lines, splits them into their fields and writes the
// same rows (the same columns and values) through a raw sqlite3 prepared
// INSERT in one transaction, into a table of the same schema beside it.
//
// 2000 data lines of 50 construction years give 100 000 rows (6 lines in
// the small test run). Both tables are emptied before each run.
#include "benchmarks/asset/asset_bench_start.h"
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"

#include "asset/cmengeobject.h"
#include "asset/mengen_csv.h"
#include "damage/csedatabase.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/model/schaden_attribute.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <sqlite3.h>

#include <clocale>
#include <cstdlib>
#include <memory>

namespace {

constexpr int BAUJAHRE = 50;
// Object numbers of simple kinds (no second record): length or count.
constexpr int NUMMERN[] = {13, 12, 7, 8, 1, 2, 23, 26, 15, 18};

struct SUmgebung {
    QString fehler;
    std::unique_ptr<CCDataBase> verbindung;
    std::unique_ptr<CSEDataBase> db;
    QString tabelle;
    QString datei;
    sqlite3* roh = nullptr;
    std::int64_t zeilen = 0;
};

SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig) return u;
    fertig = true;
    u.fehler = starte_asset_bench();
    if (!u.fehler.isEmpty()) return u;
    CSessionVars::gib_instanz().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), 38);

    const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("menge.sqlite"));
    u.verbindung = std::make_unique<CCDataBase>(CQString("QSQLITE"), CQString("Menge"), CQString("Menge"), false);
    u.verbindung->setze_datenbankname(CQString(pfad));
    QString fehler;
    if (!u.verbindung->oeffne_datenbank(fehler, 400, false)) {
        u.fehler = QStringLiteral("database not opened: ") + fehler;
        return u;
    }
    u.db = std::make_unique<CSEDataBase>(u.verbindung.get(), nullptr);
    if (!lese_datenbankbeschreibung(u.db.get())) {
        u.fehler = QStringLiteral("description not read");
        return u;
    }
    setze_schadensdatenbank(u.db.get());
    const CDBTabelle* t = u.db->gib_datenstruktur()->gib_tabelle(e_t_mengengeruest);
    u.tabelle = u.db->gib_datenstruktur()->gib_tabellenname(e_t_mengengeruest);
    if (!u.verbindung->TabelleAnlegen(CQString(u.tabelle), t, nullptr, t->gib_spaltenname(1), true) ||
        !u.verbindung->pruefe_tabelle(CQString(u.tabelle), t, nullptr, nullptr)) {
        u.fehler = QStringLiteral("quantity table not created");
        return u;
    }
    // The bare table: the same schema under another name, same file.
    QSqlQuery q(u.verbindung->gib_qsqldatabase());
    if (!q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='%1'").arg(u.tabelle)) || !q.next()) {
        u.fehler = QStringLiteral("schema not read");
        return u;
    }
    QString schema = q.value(0).toString();
    schema.replace(u.tabelle, QStringLiteral("bare_menge"));
    if (!q.exec(schema)) {
        u.fehler = QStringLiteral("bare table not created");
        return u;
    }
    q.finish();
    if (sqlite3_open(pfad.toUtf8().constData(), &u.roh) != SQLITE_OK) {
        u.fehler = QStringLiteral("raw handle not opened");
        return u;
    }
    sqlite3_busy_timeout(u.roh, 10000);
    // Connections and their kept statements go before the process ends,
    // while the application and its SQL drivers still exist.
    std::atexit([] {
        SUmgebung& e = umgebung();
        setze_schadensdatenbank(nullptr);
        e.db.reset();
        e.verbindung.reset();
        if (e.roh) sqlite3_close(e.roh);
        e.roh = nullptr;
    });

    const int zeilen = static_cast<int>(bench_groesse(2000, 6));
    u.datei = QDir::current().absoluteFilePath(QStringLiteral("menge.csv"));
    QFile f(u.datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        u.fehler = QStringLiteral("file not written");
        return u;
    }
    QTextStream aus(&f);
    aus << "Nr;Bezeichnung;;";
    for (int j = 0; j < BAUJAHRE; ++j) aus << ';' << (1971 + j);
    aus << '\n';
    for (int i = 0; i < zeilen; ++i) {
        aus << NUMMERN[i % 10] << ";Objekt " << i << ";;";
        for (int j = 0; j < BAUJAHRE; ++j) aus << ';' << (1 + (i + j) % 9) << ',' << (j % 10);
        aus << '\n';
    }
    u.zeilen = static_cast<std::int64_t>(zeilen) * BAUJAHRE;
    return u;
}

bool leere(SUmgebung& u)
{
    QSqlQuery q(u.verbindung->gib_qsqldatabase());
    return q.exec(QStringLiteral("DELETE FROM %1").arg(u.tabelle)) && q.exec(QStringLiteral("DELETE FROM bare_menge"));
}

// The bare path: the lines split and the rows inserted as the import
// writes them (kind codes of the object number table, count rounded where
// the kind has one, value as read, users and times).
bool schreibe_roh(SUmgebung& u)
{
    QFile f(u.datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream ein(&f);
    const QStringList kopf = ein.readLine().split(QLatin1Char(';'));
    sqlite3_exec(u.roh, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(u.roh,
                       "INSERT INTO bare_menge (id,jahr,evunr,XU,objklasse,subklasse,typ1,typ2,bjahr,anzahl,dwert,"
                       "ersteller,erstelldatum,aktuellanwender,aktuelldatum) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &st, nullptr);
    const QByteArray zeit = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8();
    const QByteArray wer("Import (bench)");
    int id = 0;
    while (!ein.atEnd()) {
        const QStringList felder = ein.readLine().split(QLatin1Char(';'));
        const int nummer = felder.at(0).toInt();
        const SMengenZuordnung z = gib_mengen_zuordnung(nummer, CQString("E1"));
        const bool mit_anzahl = z.klasse != 3 && z.klasse != 4;
        for (int j = 4; j < felder.size(); ++j) {
            QString feld = felder.at(j);
            feld.replace(QLatin1Char(','), QLatin1Char('.'));
            const double wert = feld.toDouble();
            if (wert <= 0) continue;
            sqlite3_bind_int(st, 1, ++id);
            sqlite3_bind_int(st, 2, 2000);
            sqlite3_bind_text(st, 3, "E1", -1, SQLITE_STATIC);
            sqlite3_bind_int(st, 4, z.spgruppe);
            sqlite3_bind_int(st, 5, static_cast<int>(z.klasse));
            sqlite3_bind_int(st, 6, static_cast<int>(z.unterklasse));
            sqlite3_bind_int(st, 7, static_cast<int>(z.typ1));
            sqlite3_bind_int(st, 8, 0);
            sqlite3_bind_int(st, 9, kopf.at(j).toInt());
            if (mit_anzahl)
                sqlite3_bind_int(st, 10, static_cast<int>(wert + 0.5));
            else
                sqlite3_bind_null(st, 10);
            sqlite3_bind_double(st, 11, wert);
            sqlite3_bind_text(st, 12, wer.constData(), wer.size(), SQLITE_STATIC);
            sqlite3_bind_text(st, 13, zeit.constData(), zeit.size(), SQLITE_STATIC);
            sqlite3_bind_text(st, 14, wer.constData(), wer.size(), SQLITE_STATIC);
            sqlite3_bind_text(st, 15, zeit.constData(), zeit.size(), SQLITE_STATIC);
            if (sqlite3_step(st) != SQLITE_DONE) {
                sqlite3_finalize(st);
                sqlite3_exec(u.roh, "ROLLBACK", nullptr, nullptr, nullptr);
                return false;
            }
            sqlite3_reset(st);
        }
    }
    sqlite3_finalize(st);
    return sqlite3_exec(u.roh, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BM_MengenCsvImport(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    bool gut = true;
    auto vorbereiten = [&] { gut = gut && leere(u); };
    auto system = [&] {
        CMengeObject objekt;
        objekt.fschluessel.fnetzschluessel.evunummer = CQString("E1");
        gut = gut && objekt.importieren_csv(nullptr, CQString("bench"), CQString(u.datei));
    };
    auto bare = [&] {
        QSqlQuery(u.verbindung->gib_qsqldatabase()).exec(QStringLiteral("DELETE FROM bare_menge"));
        gut = gut && schreibe_roh(u);
    };
    miss_paarweise(state, u.zeilen, vorbereiten, system, bare);
    QSqlQuery q(u.verbindung->gib_qsqldatabase());
    if (!gut || !q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(u.tabelle)) || !q.next() ||
        q.value(0).toLongLong() != u.zeilen) {
        state.SkipWithError("the import did not write every row");
        return;
    }
    state.counters["rows"] = static_cast<double>(u.zeilen);
    leere(u);
}

}  // namespace

BENCHMARK(BM_MengenCsvImport)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.1);
