// One keystroke in the town box of the gas event page (customer version 27):
// the town slot's look-ups in the street directory ux_strassen (postcode
// check of the town, the town's postcode, its districts, the district's
// postcode, the streets) over 200 000 rows in SQLite (2 000 in the small
// run), indexed by postcode, town and district. The bare limit is one
// prepared indexed SELECT of the town's rows from which the same answers
// are formed in memory.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"

#include "gas/meldung/gasereignis_strassen.h"

#include "foundation/db/ccdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <set>

namespace {

struct SUmgebung {
    std::unique_ptr<QCoreApplication> app;
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<CCDataBase> db;
    std::unique_ptr<CGasStrassenverzeichnis> verzeichnis;
    QString fehler;
    int orte = 0;
};

SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig) return u;
    fertig = true;
    static int argc = 1;
    static char name[] = "bench_gas";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) u.app = std::make_unique<QCoreApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    u.ordner = std::make_unique<QTemporaryDir>();
    u.db = std::make_unique<CCDataBase>(CQString("QSQLITE"), CQString("strassen"), CQString("bench_strassen"), false);
    u.db->setze_datenbankname(CQString(u.ordner->filePath(QStringLiteral("strassen.sqlite"))));
    QString fehler;
    if (!u.db->oeffne_datenbank(fehler, 0, true)) {
        u.fehler = fehler.isEmpty() ? QStringLiteral("no SQLite database") : fehler;
        return u;
    }
    QSqlDatabase q = u.db->gib_qsqldatabase();
    QSqlQuery s(q);
    s.exec(QStringLiteral("CREATE TABLE ux_strassen (plz VARCHAR(10), gemeinde VARCHAR(40), ortsteil VARCHAR(40), "
                          "strasse VARCHAR(60))"));
    const int zeilen = static_cast<int>(bench_groesse(200000, 2000));
    // 2 000 towns of 100 rows, each in 4 districts and one postcode.
    u.orte = zeilen / 100;
    q.transaction();
    s.prepare(QStringLiteral("INSERT INTO ux_strassen VALUES (?, ?, ?, ?)"));
    for (int i = 0; i < zeilen; ++i) {
        const int ort = i / 100;
        s.addBindValue(QString::number(10000 + ort));
        s.addBindValue(QStringLiteral("Ort%1").arg(ort));
        s.addBindValue(QStringLiteral("Teil%1_%2").arg(ort).arg(i % 4));
        s.addBindValue(QStringLiteral("Strasse %1").arg(i));
        s.exec();
    }
    q.commit();
    for (const char* spalte : {"plz", "gemeinde", "ortsteil", "strasse"})
        s.exec(QStringLiteral("CREATE INDEX ux_strassen_%1 ON ux_strassen (%1)").arg(QLatin1String(spalte)));
    CCDataBase* db = u.db.get();
    u.verzeichnis = erzeuge_gas_strassenverzeichnis([db] { return db; });
    std::atexit([] {
        umgebung().verzeichnis.reset();
        umgebung().db.reset();
        umgebung().ordner.reset();
        umgebung().app.reset();
    });
    return u;
}

void BM_GasOrtTastendruck(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!u.fehler.isEmpty() || !u.verzeichnis) {
        state.SkipWithError(u.fehler.toUtf8().constData());
        return;
    }
    int runde = 0;
    std::size_t summe = 0;
    // The town slot with an empty postcode: the postcode check fails, the
    // town's single postcode is taken, four districts, the streets.
    auto system = [&] {
        const CQString ort(QStringLiteral("Ort%1").arg(runde++ % u.orte));
        CQString plz;
        if (!u.verzeichnis->pruefe_plz_aus_ort(ort, plz)) plz = u.verzeichnis->gib_plz_aus_ort(ort);
        const std::set<CQString> teile = u.verzeichnis->gib_ortteile(plz, ort);
        CQString teil;
        if (teile.size() == 1) teil = *teile.begin();
        if (plz.isEmpty()) plz = u.verzeichnis->gib_plz_aus_ortsteil(teil);
        summe += u.verzeichnis->gib_strassen(plz, ort, teil).size() + teile.size();
    };
    QSqlQuery roh(u.db->gib_qsqldatabase());
    roh.prepare(QStringLiteral("SELECT plz, ortsteil, strasse FROM ux_strassen WHERE gemeinde = ?"));
    int runde_roh = 0;
    auto bare = [&] {
        roh.addBindValue(QStringLiteral("Ort%1").arg(runde_roh++ % u.orte));
        roh.exec();
        std::set<QString> plz, teile, strassen;
        while (roh.next()) {
            plz.insert(roh.value(0).toString());
            teile.insert(roh.value(1).toString());
            strassen.insert(roh.value(2).toString());
        }
        summe += strassen.size() + teile.size() + plz.size();
    };
    miss_paarweise(state, 1, SOhneVorbereitung(), system, bare);
    benchmark::DoNotOptimize(summe);
}

}  // namespace

BENCHMARK(BM_GasOrtTastendruck)->UseManualTime()->Unit(benchmark::kMillisecond);
