// The district-heating record lists with the read-right filter
// (CFWDataBase::gib_dbstoerungen, gib_dbnetze): 100 000 fault rows of ten
// networks and 10 000 network rows in an SQLite database (300 each in the
// small run), every row's read right asked. The bare limit runs the same
// SELECT of the same columns through a bare QSqlQuery and reads every value
// of every row.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/sektor_benchumgebung.h"

#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwstoerung.h"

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

// The order of the members matters on destruction: db works on the raw pointer of verbindung and
// goes first, then the connection, and the temporary folder is removed after both.
struct SUmgebung {
    QString fehler;
    std::unique_ptr<QTemporaryDir> ordner;
    CBenchMisc misc;
    std::unique_ptr<CCDataBase> verbindung;
    std::unique_ptr<CFWDataBase> db;
    QString select_stoerungen;
    QString select_netze;
    int stoerungen = 0;
    int netze = 0;
};

// The order is shared by three places: the column names, the SELECT built from them and the value
// lists in umgebung(). A column added here needs a value at the same position there, and the count
// 10 passed to namen() and lies_roh() has to follow.
const unsigned int kStoerungsspalten[] = {e_fs_r_id,           e_fs_s_nummer,       e_fs_g_netzid,
                                          e_fs_b_lock,         e_fs_s_ersteller,    e_fs_s_aktuellanwender,
                                          e_fs_v_erstelldatum, e_fs_v_aktuelldatum, e_fs_i_pstatus,
                                          e_fs_i_jahr};
// Here too the order must match the value list of the network rows, and the count is written out
// as 8 where it is used.
const unsigned int kNetzspalten[] = {e_fn_r_id,    e_fn_g_anwenderid, e_fn_b_lock,     e_fn_i_jahr,
                                     e_fn_s_evunr, e_fn_s_netz_nr,    e_fn_s_netzname, e_fn_i_pstatus};

// Looks up the database names of the columns in the given order. The array arrives as a bare
// pointer, so anzahl must not exceed its length.
QStringList namen(const CFWDataBase& db, unsigned int tabelle, const unsigned int* spalten, int anzahl)
{
    QStringList liste;
    for (int i = 0; i < anzahl; ++i)
        liste << db.gib_spaltenname(tabelle, spalten[i]);
    return liste;
}

// Prepares the database once for both benchmarks. The later steps build on the earlier ones:
// connection, description, tables, rights, rows. On failure the function returns with fehler set,
// and the benchmarks check that before they use db.
SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig)
        return u;
    // Set before the work starts, so a failed setup is not repeated; the next call returns the
    // same object with its error text.
    fertig = true;
    // The chain stops at the first step that fails, and that step has its message in u.fehler. The
    // connection is therefore opened only after the folder and the description file are in place.
    if (!starte_db_bench("bench_fernwaerme_db", u.ordner, u.misc, u.fehler) ||
        !kopiere_beschreibung(QStringLiteral(ORVESTA_QUELLORDNER), QStringLiteral("fernwaerme_data.inf"), u.fehler) ||
        !oeffne_benchdatenbank(u.verbindung, "bench_fw", QStringLiteral("fw.sqlite"), u.fehler))
        return u;
    u.db = std::make_unique<CFWDataBase>(u.verbindung.get());
    if (!u.db->lade_beschreibung()) {
        u.fehler = QStringLiteral("description not read");
        return u;
    }
    // Here a true result means failure, the reverse of the calls before it.
    if (u.db->erzeuge_fehlende_tabellen(nullptr)) {
        u.fehler = QStringLiteral("tables not created");
        return u;
    }
    // The lists ask for the read right of each row, and the benchmarks expect the full number
    // back. The rights must therefore be set before the first load, or filtered rows would make
    // the count check abort.
    setze_alle_benchrechte();
    u.stoerungen = static_cast<int>(bench_groesse(100000, 300));
    u.netze = static_cast<int>(bench_groesse(10000, 300));

    // The same names serve the SELECT and the filling of the table, so the bare query reads
    // exactly the columns that were written.
    const QStringList sspalten = namen(*u.db, e_t_FWstoerungen, kStoerungsspalten, 10);
    const QStringList nspalten = namen(*u.db, e_t_FWnetze, kNetzspalten, 8);
    u.select_stoerungen = QStringLiteral("SELECT %1 FROM %2;")
                              .arg(sspalten.join(QLatin1Char(',')), u.db->gib_tabellenname(e_t_FWstoerungen));
    u.select_netze =
        QStringLiteral("SELECT %1 FROM %2;").arg(nspalten.join(QLatin1Char(',')), u.db->gib_tabellenname(e_t_FWnetze));
    QSqlDatabase qdb = u.verbindung->gib_qsqldatabase();
    // The network table is filled only if the fault table succeeded; either failure ends in the
    // one message below.
    const bool ok =
        fuelle_benchtabelle(qdb, u.db->gib_tabellenname(e_t_FWstoerungen), sspalten, u.stoerungen,
               [](int i) {
                   // Row 23 becomes id 24, number "S23" and network id 23 % 10 + 1 = 4, so the
                   // faults spread evenly over the ids 1 to 10. Those ids exist among the
                   // networks, whose ids also start at 1. The empty QVariant stores NULL in the
                   // lock column.
                   return QVariantList{i + 1, QStringLiteral("S%1").arg(i), i % 10 + 1, QVariant(),
                                       QStringLiteral("anna"), QStringLiteral("bert"),
                                       QStringLiteral("2024-03-15 10:00:00"), QStringLiteral("2024-03-16 10:00:00"), 1,
                                       2024};
               }) &&
        fuelle_benchtabelle(qdb, u.db->gib_tabellenname(e_t_FWnetze), nspalten, u.netze, [](int i) {
            // Row 57 becomes id 58 with "E7", "N57" and "Netz 57"; the E numbers repeat after 50
            // rows, the network numbers do not. User id and lock stay NULL.
            return QVariantList{i + 1, QVariant(), QVariant(), 2024, QStringLiteral("E%1").arg(i % 50),
                                QStringLiteral("N%1").arg(i), QStringLiteral("Netz %1").arg(i), 1};
        });
    if (!ok)
        u.fehler = QStringLiteral("rows not written");
    return u;
}

// Aborts the program if the row count differs, because a bare side that read fewer rows would make
// the comparison worthless.
void lies_roh(SUmgebung& u, const QString& select, int spalten, int erwartet)
{
    if (lies_benchzeilen(u.verbindung->gib_qsqldatabase(), select, spalten) != erwartet)
        std::abort();
}

void BM_FWStoerungenMitLeserecht(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (bench_abbruch(state, u.fehler)) return;
    miss_paarweise(
        state, u.stoerungen, SOhneVorbereitung{},
        [&u] {
            // The list hands over ownership of the records, so they are deleted here. This happens
            // inside the measured function: the time covers building and freeing the objects.
            std::vector<CFWStoerung*> liste = u.db->gib_dbstoerungen(nullptr, CQString());
            if (static_cast<int>(liste.size()) != u.stoerungen)
                std::abort();
            for (CFWStoerung* s : liste)
                delete s;
        },
        [&u] { lies_roh(u, u.select_stoerungen, 10, u.stoerungen); });
}

void BM_FWNetzeMitLeserecht(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (bench_abbruch(state, u.fehler)) return;
    miss_paarweise(
        state, u.netze, SOhneVorbereitung{},
        [&u] {
            // Works as in the fault benchmark: the count proves that the right filter dropped no
            // row, and the records are freed within the measurement.
            std::vector<CFWNetz*> liste = u.db->gib_dbnetze(nullptr);
            if (static_cast<int>(liste.size()) != u.netze)
                std::abort();
            for (CFWNetz* n : liste)
                delete n;
        },
        [&u] { lies_roh(u, u.select_netze, 8, u.netze); });
}

}  // namespace

// Several loads per repetition: a single one measures mostly how the fresh
// heap first grows to hold the records.
BENCHMARK(BM_FWStoerungenMitLeserecht)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(static_cast<double>(bench_groesse(8000, 1)) / 1000.0);
// bench_groesse() supplies whole numbers, so the time is given in thousandths: 4000 / 1000 = 4
// seconds in the full run, 0.001 seconds in the small one.
BENCHMARK(BM_FWNetzeMitLeserecht)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(static_cast<double>(bench_groesse(4000, 1)) / 1000.0);
