// The result write of one simulation run into a SQLite simulation database
// as the run makes it through the result store: the scenario's old results
// deleted, snapshot and calculation row, per simulation, year and
// construction year a quantity row, per simulation and year a result row,
// per year a total row, the protocol; all in the run's one transaction. The
// bare limit deletes and writes the same rows (same columns and values)
// through the same connection as prepared batched INSERTs (QSqlQuery::
// execBatch) in one transaction, into tables of the same schema beside.
//
// 20 simulations x 30 years x 50 construction years give 30 000 quantity
// rows and 630 result rows (2 x 3 x 4 in the small test run).
#include "benchmarks/asset/asset_bench_start.h"
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"

#include "asset/asset_bezeichner.h"
#include "asset/csimuergebnis.h"
#include "asset/engine/cassetsimulationdatabase.h"
#include "asset/szenario_werte.h"
#include "foundation/core/sessionvars.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/registrierung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <memory>

namespace {

// Times the same result rows written in two ways into one SQLite file: through the result store
// and as batched SQL, each path with its own tables and its own transaction. The shared
// environment is built on the first call and holds the connection, the opened database and the row
// count both paths must reach. Their figures come from the same two formulas or from constants
// written out in both, so a value changed in one path has to change in the other. Each path
// deletes the scenario's rows before it writes, which makes it repeatable, and the tables are
// counted after the timing.
constexpr int SZENARIO = 4;
constexpr int STARTJAHR = 2025;
// With 50 construction years the rows run from 1960 to 2009.
constexpr int ERSTES_BAUJAHR = 1960;

// An empty fehler means the setup went through; otherwise it holds the reason and the sizes may
// still be 0. db is built on the raw pointer of verbindung and declared after it, so plain
// destruction also takes db down first.
struct SUmgebung {
    QString fehler;
    std::unique_ptr<CCDataBase> verbindung;
    std::unique_ptr<CAssetSimulationDataBase> db;
    int simulationen = 0;
    int jahre = 0;
    int baujahre = 0;
    std::int64_t zeilen = 0;
};

// Values of a row as the run would give them.
double menge(int sim, int jahr, int bj) { return 0.5 + (sim * 7 + jahr * 3 + bj) % 40 * 1.25; }
// Takes the year's offset from STARTJAHR, not the calendar year, and stays between 0 and 8:
// simulation 5 at offset 7 gives 12 % 9 = 3.
int schaeden(int sim, int jahr) { return (sim + jahr) % 9; }

// Builds everything on the first call and returns the same object afterwards. fertig is set before
// the work starts, so a failed setup is not tried again and later calls find the same fehler.
SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig) return u;
    fertig = true;
    u.fehler = starte_asset_bench();
    if (!u.fehler.isEmpty()) return u;
    setze_anwender(CQString("bench"));

    const QString pfad = QDir::current().absoluteFilePath(QStringLiteral("simulation.sqlite"));
    u.verbindung = std::make_unique<CCDataBase>(CQString("QSQLITE"), CQString("Sim"), CQString("Sim"), false);
    u.verbindung->setze_datenbankname(CQString(pfad));
    QString fehler;
    if (!u.verbindung->oeffne_datenbank(fehler, 400, false)) {
        u.fehler = QStringLiteral("database not opened: ") + fehler;
        return u;
    }
    u.db = std::make_unique<CAssetSimulationDataBase>(u.verbindung.get());
    if (!u.db->lese_datenbankbeschreibung()) {
        u.fehler = QStringLiteral("description not read");
        return u;
    }
    const CDBDatenstruktur* s = u.db->gib_datenstruktur();
    QSqlQuery q(u.verbindung->gib_qsqldatabase());
    for (unsigned int nr : {e_t_simumengen, e_t_simuergebnisse, e_t_simuberechnungen, e_t_sceneergebnisse}) {
        const CDBTabelle* t = s->finde_tabelle(nr);
        const CQString name_t = s->gib_tabellenname(nr);
        // The null test stands first because the rest of the condition reads the id column through
        // t.
        if (!t || !u.verbindung->TabelleAnlegen(name_t, t, nullptr, t->gib_spaltenname(t->gib_id_spalte()), true) ||
            !u.verbindung->pruefe_tabelle(name_t, t, nullptr, nullptr)) {
            u.fehler = QStringLiteral("table %1 not created").arg(name_t);
            return u;
        }
        // The bare table: the same schema under another name.
        if (!q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name='%1'").arg(name_t)) || !q.next()) {
            u.fehler = QStringLiteral("schema not read");
            return u;
        }
        // The text has to be copied out before finish, which discards the row it comes from.
        QString schema = q.value(0).toString();
        q.finish();
        // Swaps the name wherever it stands in the statement, so a table X becomes bare_X with the
        // same columns. schreibe_roh and the final count put the same prefix together again.
        schema.replace(name_t, QStringLiteral("bare_") + name_t);
        if (!q.exec(schema)) {
            u.fehler = QStringLiteral("bare table not created");
            return u;
        }
    }
    q.finish();
    // Passes a plain pointer while u stays the owner, so the exit handler has to clear it before
    // it frees the object.
    setze_asset_datenbank(u.db.get());
    // Connections and their kept statements go before the process ends,
    // while the application and its SQL drivers still exist.
    std::atexit([] {
        // fertig is true by now, so this fetches the existing object and starts no setup.
        SUmgebung& e = umgebung();
        setze_asset_datenbank(nullptr);
        e.db.reset();
        e.verbindung.reset();
    });
    u.simulationen = static_cast<int>(bench_groesse(20, 2));
    u.jahre = static_cast<int>(bench_groesse(30, 3));
    u.baujahre = static_cast<int>(bench_groesse(50, 4));
    // Quantity rows, result rows with one extra block for the totals, and 2 for the snapshot and
    // the calculation row: 30000 + 21 * 30 + 2 = 30632, or 24 + 9 + 2 = 35 in the small run.
    u.zeilen = static_cast<std::int64_t>(u.simulationen) * u.jahre * u.baujahre +
               static_cast<std::int64_t>(u.simulationen + 1) * u.jahre + 2;
    return u;
}

// Name, start year, budget and the 1 of fkostenmodell_id are repeated as literals or constants in
// the snapshot INSERT of schreibe_roh and must stay equal to it.
CSzenarioWerte szenario()
{
    CSzenarioWerte s;
    s.fid = SZENARIO;
    s.fname = CQString("Bench");
    s.fstartjahr = STARTJAHR;
    s.fdauer = 30;
    s.fkostenmodell_id = 1;
    s.fstrategie = 20;
    s.fbudget = 1500.0;
    return s;
}

// The system path: the store's writes of one run.
bool schreibe_lauf(SUmgebung& u)
{
    CSimuErgebnis gesamt;
    if (!gesamt.db_initialisiere()) return false;
    gesamt.fszenario_id = SZENARIO;
    // The total rows carry simulation -1, as they do in the bare path.
    gesamt.fsimulation_id = -1;
    // Until the run has begun, a failure can simply return. After it, failures travel in gut to
    // the discard below; a return added in between would skip both the discard and the
    // confirmation.
    if (!gesamt.db_beginne_lauf()) return false;
    // The old rows go first, otherwise a second run would add to them and the final count would be
    // too high. A negative result of db_berechnung_ergaenzen counts as a failure.
    bool gut = gesamt.db_loesche(SZENARIO, -2) && gesamt.db_berechnung_ergaenzen(szenario()) >= 0;
    for (int sim = 0; gut && sim < u.simulationen; ++sim) {
        CSimuErgebnis e;
        gut = e.db_initialisiere();
        e.fszenario_id = SZENARIO;
        e.fsimulation_id = sim;
        for (int j = 0; gut && j < u.jahre; ++j) {
            for (int b = 0; gut && b < u.baujahre; ++b)
                gut = e.db_menge_ergaenzen(STARTJAHR + j, nullptr, ERSTES_BAUJAHR + b, menge(sim, j, b));
            // The 2.5 is the number of renewals and comes before the costs here, while the bare
            // INSERT lists it after the two cost columns. Match the values by meaning when
            // changing them, not by position.
            gut = gut && e.db_ergebnis_ergaenzen(STARTJAHR + j, schaeden(sim, j), 1, 2.5, 10.0 * sim, 3.0, 40.0, 1.5);
        }
    }
    for (int j = 0; gut && j < u.jahre; ++j)
        gut = gesamt.db_ergebnis_ergaenzen(STARTJAHR + j, 9, 2, 0.0, 100.0, 30.0, 400.0, 0.0);
    gut = gut && gesamt.db_schreibe_protokoll(CQString("<p>Protokoll</p>"));
    if (!gut) {
        gesamt.db_verwirf_lauf();
        return false;
    }
    return gesamt.db_bestaetige_lauf();
}

// The bare path: the same deletes and rows, batched.
bool schreibe_roh(SUmgebung& u)
{
    QSqlDatabase qdb = u.verbindung->gib_qsqldatabase();
    const CDBDatenstruktur* s = u.db->gib_datenstruktur();
    auto tab = [s](unsigned int nr) { return QStringLiteral("bare_") + QString(s->gib_tabellenname(nr)); };
    auto sp = [s](unsigned int nr, unsigned int spalte) { return QString(s->finde_tabelle(nr)->gib_spaltenname(spalte)); };
    // One time stamp serves every row of the run, so it is formatted once and not per row.
    const QString jetzt = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!qdb.transaction()) return false;
    QSqlQuery q(qdb);
    bool gut = true;
    const std::pair<unsigned int, unsigned int> loeschen[] = {{e_t_sceneergebnisse, e_ergs_g_scid},
                                                              {e_t_simuergebnisse, e_serg_g_scid},
                                                              {e_t_simumengen, e_sim_g_scid},
                                                              {e_t_simuberechnungen, e_sber_g_siid}};
    // Each table names its scenario column differently, hence the pairs. Once a step fails, gut
    // keeps the later statements from running; values may still be bound, but nothing executes
    // them.
    for (const auto& [t, spalte] : loeschen) {
        gut = gut && q.prepare(QStringLiteral("DELETE FROM %1 WHERE (%2=?)").arg(tab(t), sp(t, spalte)));
        q.addBindValue(SZENARIO);
        gut = gut && q.exec();
    }
    // The id can be a fixed 1 because the deletes above have just removed the row of the previous
    // run. That leaves seven placeholders for eight columns.
    gut = gut && q.prepare(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7,%8,%9) VALUES (1,?,?,?,?,?,?,?)")
                               .arg(tab(e_t_sceneergebnisse), sp(e_t_sceneergebnisse, e_ergs_r_id),
                                    sp(e_t_sceneergebnisse, e_ergs_g_scid), sp(e_t_sceneergebnisse, e_ergs_g_kosten),
                                    sp(e_t_sceneergebnisse, e_ergs_s_name), sp(e_t_sceneergebnisse, e_ergs_i_jahr),
                                    sp(e_t_sceneergebnisse, e_ergs_d_budget),
                                    sp(e_t_sceneergebnisse, e_ergs_s_ersteller),
                                    sp(e_t_sceneergebnisse, e_ergs_v_erstelldatum)));
    // The values are bound by position, so their order must follow the column list above.
    for (const QVariant& v : {QVariant(SZENARIO), QVariant(1), QVariant("Bench"), QVariant(STARTJAHR),
                              QVariant(1500.0), QVariant("bench"), QVariant(jetzt)})
        q.addBindValue(v);
    gut = gut && q.exec();
    gut = gut && q.prepare(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5) VALUES (1,?,?,?)")
                               .arg(tab(e_t_simuberechnungen), sp(e_t_simuberechnungen, e_sber_r_id),
                                    sp(e_t_simuberechnungen, e_sber_g_siid),
                                    sp(e_t_simuberechnungen, e_sber_v_erstelldatum),
                                    sp(e_t_simuberechnungen, e_sber_x_protokoll)));
    q.addBindValue(SZENARIO);
    q.addBindValue(jetzt);
    q.addBindValue(QStringLiteral("<p>Protokoll</p>"));
    gut = gut && q.exec();

    // Quantity rows.
    QVariantList ids, siid, scid, jahr, baujahr, mengen, ersteller, datum;
    // Ids are counted here and restart at 1 in each run, which relies on the deletes having
    // emptied the table: 1 to 30000 in the full size.
    int id = 0;
    for (int sim = 0; sim < u.simulationen; ++sim)
        for (int j = 0; j < u.jahre; ++j)
            for (int b = 0; b < u.baujahre; ++b) {
                ids << ++id;
                siid << sim;
                scid << SZENARIO;
                jahr << STARTJAHR + j;
                baujahr << ERSTES_BAUJAHR + b;
                mengen << menge(sim, j, b);
                ersteller << QStringLiteral("bench");
                datum << jetzt;
            }
    const unsigned int m = e_t_simumengen;
    gut = gut && q.prepare(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7,%8,%9) VALUES (?,?,?,?,?,?,?,?)")
                               .arg(tab(m), sp(m, e_sim_r_id), sp(m, e_sim_g_siid), sp(m, e_sim_g_scid),
                                    sp(m, e_sim_i_jahr), sp(m, e_sim_i_baujahr), sp(m, e_sim_d_menge),
                                    sp(m, e_sim_s_ersteller), sp(m, e_sim_v_erstelldatum)));
    // Each list is one column and its place in this row decides its placeholder. execBatch takes
    // one row from each index, so all lists must have the same length.
    for (QVariantList* liste : {&ids, &siid, &scid, &jahr, &baujahr, &mengen, &ersteller, &datum})
        q.addBindValue(*liste);
    gut = gut && q.execBatch();

    // Result rows, the totals (simulation -1) after the simulations.
    QVariantList rids, rsiid, rscid, rjahr, schad, stoe, kschad, kstoe, anzern, kern, rueck, rers, rdatum;
    id = 0;
    // Starting at -1 puts the totals first: with 30 years they take the ids 1 to 30, and
    // simulation 0 begins at 31.
    for (int sim = -1; sim < u.simulationen; ++sim)
        for (int j = 0; j < u.jahre; ++j) {
            const bool total = sim < 0;
            rids << ++id;
            rsiid << sim;
            rscid << SZENARIO;
            rjahr << STARTJAHR + j;
            schad << (total ? 9 : schaeden(sim, j));
            stoe << (total ? 2 : 1);
            kschad << (total ? 100.0 : 10.0 * sim);
            kstoe << (total ? 30.0 : 3.0);
            anzern << (total ? 0.0 : 2.5);
            kern << (total ? 400.0 : 40.0);
            rueck << (total ? 0.0 : 1.5);
            rers << QStringLiteral("bench");
            rdatum << jetzt;
        }
    const unsigned int r = e_t_simuergebnisse;
    // The first arg call fills %1 to %10 and the second the lowest numbers left, %11 to %14. The
    // names therefore have to stay in column order across both calls.
    gut = gut && q.prepare(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7,%8,%9,%10,%11,%12,%13,%14) "
                                          "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)")
                               .arg(tab(r), sp(r, e_serg_r_id), sp(r, e_serg_g_siid), sp(r, e_serg_g_scid),
                                    sp(r, e_serg_i_jahr), sp(r, e_serg_i_anzschad), sp(r, e_serg_i_anzstoe),
                                    sp(r, e_serg_d_kostschad), sp(r, e_serg_d_koststoe), sp(r, e_serg_d_anzerneuerung))
                               .arg(sp(r, e_serg_d_kosterneuerung), sp(r, e_serg_d_rueckstau),
                                    sp(r, e_serg_s_ersteller), sp(r, e_serg_v_erstelldatum)));
    for (QVariantList* liste : {&rids, &rsiid, &rscid, &rjahr, &schad, &stoe, &kschad, &kstoe, &anzern, &kern, &rueck,
                                &rers, &rdatum})
        q.addBindValue(*liste);
    gut = gut && q.execBatch();
    // Ends the statement before the transaction is closed, since SQLite can refuse to commit while
    // a statement is still active.
    q.finish();
    if (!gut) {
        qdb.rollback();
        return false;
    }
    return qdb.commit();
}

// Returns -1 if the query fails, which makes the caller's sum miss the expected number. The table
// name is put into the text because SQL placeholders stand for values, not for names.
std::int64_t anzahl(SUmgebung& u, const QString& tabelle)
{
    QSqlQuery q(u.verbindung->gib_qsqldatabase());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabelle)) || !q.next()) return -1;
    return q.value(0).toLongLong();
}

void BM_ErgebnisSchreiben(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    bool gut = true;
    // gut never turns true again: after the first failure the remaining repetitions skip the
    // write, and the check below reports it.
    auto system = [&] { gut = gut && schreibe_lauf(u); };
    auto bare = [&] { gut = gut && schreibe_roh(u); };
    // No preparation step is needed because each path clears its own rows inside the timed part,
    // as a real run does.
    miss_paarweise(state, u.zeilen, SOhneVorbereitung(), system, bare);
    const CDBDatenstruktur* s = u.db->gib_datenstruktur();
    std::int64_t system_zeilen = 0, bare_zeilen = 0;
    // However often the paths were repeated, the tables hold the rows of one run, so the sums are
    // compared with u.zeilen without a factor.
    for (unsigned int nr : {e_t_simumengen, e_t_simuergebnisse, e_t_simuberechnungen, e_t_sceneergebnisse}) {
        const QString t = s->gib_tabellenname(nr);
        system_zeilen += anzahl(u, t);
        bare_zeilen += anzahl(u, QStringLiteral("bare_") + t);
    }
    if (!gut || system_zeilen != u.zeilen || bare_zeilen != u.zeilen) {
        state.SkipWithError("the run's rows were not all written");
        return;
    }
    state.counters["rows"] = static_cast<double>(u.zeilen);
}

}  // namespace

// Manual time makes the library report the durations handed to it, not those of its own clock
// around the loop.
BENCHMARK(BM_ErgebnisSchreiben)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.1);
