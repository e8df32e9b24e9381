// The filtered loading of gas faults (CGasDataBase::gib_dbstoerungen):
// 100 000 fault rows of ten nets in an SQLite database (300 in the small
// run), loaded with the read right asked for every row. The bare limit runs
// the same SELECT of the same columns through a bare QSqlQuery and reads
// every value of every row.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/sektor_benchumgebung.h"

#include "gas/db/cgasdatabase.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_verbindung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "users/rechte/caclright.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <clocale>
#include <memory>

namespace {

// Fills an SQLite table with generated faults once, then times loading them as CGasStoerung
// objects against reading the same columns as plain values. umgebung() opens the database, reads
// the description, creates the tables and calls fuelle, which also builds the SELECT text for the
// bare side. Both sides use the one connection kept here and abort when the row count differs from
// anzahl. A failed step leaves its text in fehler, and the benchmark stops early.
struct SUmgebung {
    QString fehler;
    // Members are destroyed in reverse order, so the connection goes before misc and before this
    // folder.
    std::unique_ptr<QTemporaryDir> ordner;
    CBenchMisc misc;
    std::unique_ptr<CCDataBase> verbindung;
    CGasDataBase* db = nullptr;
    QString select;
    int anzahl = 0;
};

// The order is shared with the value list in fuelle, and the 14 entries with the column count
// passed to lies_benchzeilen; a new column has to be added in all three places.
const unsigned int kSpalten[] = {e_gs_r_id,          e_gs_s_nummer,      e_gs_g_netzid,          e_gs_v_ta,
                                 e_gs_b_lock,        e_gs_s_ersteller,   e_gs_s_aktuellanwender, e_gs_v_erstelldatum,
                                 e_gs_v_aktuelldatum, e_gs_i_pstatus,    e_gs_i_jahr,            e_gs_s_evunummer,
                                 e_gs_s_stoer_ort,   e_gs_b_abgeschlossen};

// Needs the description read and the tables created, since column and table names come from u.db.
// The SELECT is kept in u.select even if writing the rows then fails.
bool fuelle(SUmgebung& u)
{
    QSqlDatabase qdb = u.verbindung->gib_qsqldatabase();
    QStringList spalten;
    for (unsigned int s : kSpalten) spalten << u.db->gib_spaltenname(e_t_gasstoerungen, s);
    u.select = QStringLiteral("SELECT %1 FROM %2;").arg(spalten.join(QLatin1Char(',')),
                                                        u.db->gib_tabellenname(e_t_gasstoerungen));
    return fuelle_benchtabelle(qdb, u.db->gib_tabellenname(e_t_gasstoerungen), spalten, u.anzahl, [](int i) {
        // Index 25 gives id 26, number S25, net 6 and onset 09:25; ids start at 1 and the nets run
        // from 1 to 10. The minute is padded to two digits, so index 7 gives 09:07. The empty
        // QVariant stands for NULL in the lock column.
        return QVariantList{i + 1,
                            QStringLiteral("S%1").arg(i),
                            i % 10 + 1,
                            QStringLiteral("2021-03-15 09:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')),
                            QVariant(),
                            QStringLiteral("anna"),
                            QStringLiteral("bert"),
                            QStringLiteral("2021-03-15 10:00:00"),
                            QStringLiteral("2021-03-16 10:00:00"),
                            1,
                            2021,
                            QStringLiteral("9870001"),
                            QStringLiteral("Nordstadt"),
                            QStringLiteral("0")};
    });
}

// Runs its steps once; a failed set-up is not repeated, and later calls see the same error text.
SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig) return u;
    fertig = true;
    // The chain stops at the first failing step, so later steps never work on a missing folder,
    // description or connection.
    if (!starte_db_bench("bench_gas", u.ordner, u.misc, u.fehler) ||
        !kopiere_beschreibung(QStringLiteral(ORVESTA_QUELLORDNER), QStringLiteral("gas_data.inf"), u.fehler) ||
        !oeffne_benchdatenbank(u.verbindung, "bench_gas", QStringLiteral("gas.sqlite"), u.fehler))
        return u;
    u.db = erzeuge_gas_datenbank(u.verbindung.get());
    setze_gas_verbindung(u.verbindung.get());
    // Has to come before the tables are created and filled, as both rest on the description.
    if (!u.db->lese_beschreibung()) {
        u.fehler = QStringLiteral("description not read");
        return u;
    }
    u.db->erzeuge_tabellen(nullptr);
    setze_alle_benchrechte();
    u.anzahl = static_cast<int>(bench_groesse(100000, 300));
    if (!fuelle(u)) u.fehler = QStringLiteral("rows not written");
    return u;
}

void BM_GasStoerungenLaden(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (bench_abbruch(state, u.fehler)) return;
    miss_paarweise(
        state, u.anzahl,
        [&u] {
            // The caller owns the loaded faults. Deleting them lies inside the measured function,
            // so their release counts towards the system's time.
            std::vector<CGasStoerung*> liste = u.db->gib_dbstoerungen(nullptr, nullptr, CQString());
            if (static_cast<int>(liste.size()) != u.anzahl) std::abort();
            for (CGasStoerung* s : liste) delete s;
        },
        [&u] {
            // 14 is the number of columns in kSpalten, so each value of a row is read.
            if (lies_benchzeilen(u.verbindung->gib_qsqldatabase(), u.select, 14) != u.anzahl) std::abort();
        });
}

}  // namespace

// Several loads per repetition: a single one measures mostly how the fresh
// heap first grows to hold 100 000 faults.
BENCHMARK(BM_GasStoerungenLaden)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(static_cast<double>(bench_groesse(8000, 1)) / 1000.0);
