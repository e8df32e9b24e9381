// Loading the damages of the damage database into the loaded-damage list
// (update_schaeden over gib_dbevents: each row becomes a damage record of
// its network) against a bare forward-only SELECT of the same fourteen
// columns that reads every value, on the same SQLite file. 100 000 damages
// over ten loaded networks (ORVESTA_BENCH_SCHAEDEN sets the number). The
// list is emptied before each loading, outside the timed section.
#include "benchmarks/support/paarweise.h"
#include "benchmarks/support/strom_benchdaten.h"

#include "damage/csedatabase.h"
#include "damage/schaden_db_registrierung.h"
#include "damage/schaden_sammlung.h"
#include "foundation/db/cdbtabelle.h"
#include "zevav/model/netzliste.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

using namespace orvesta::bench;

// Fills the damage table with generated rows, then times two ways of reading it: building the
// damage list and a plain SELECT that fetches every value. The number of rows comes from here; an
// unset, non-numeric or non-positive variable counts as 100000. The setup returns an error text
// and hands the SELECT back through its reference parameter, so it must run before either path.
// Both paths leave their last row count behind, and the result stands if both equal the number
// inserted.
int gib_schadensanzahl()
{
    const int wert = qEnvironmentVariableIntValue("ORVESTA_BENCH_SCHAEDEN");
    return static_cast<int>(bench_groesse(wert > 0 ? wert : 100000, 2000));
}

// This order governs the SELECT, the INSERT and the sequence of bound values below. A column added
// here also needs its own bound value and a higher bound in the reading loop, which is fixed at
// 14.
const unsigned int kSpalten[] = {e_d_i_id,         e_d_s_nr,           e_d_i_ggid,        e_d_v_datum,
                                 e_d_b_lock,       e_d_s_ersteller,    e_d_s_aktuellanwender, e_d_v_erstelldatum,
                                 e_d_v_aktuelldatum, e_d_s_stoerungsnr, e_d_s_komponente,  e_d_s_seort,
                                 e_d_b_geschuetzt, e_d_e_pstatus};

// The damage database opened from the electricity database, its table
// filled with anzahl damages over ten networks; empty on success.
QString lege_schaeden_an(int anzahl, QString& select)
{
    const QString start = starte_bench_datenbank("bench_damage");
    if (!start.isEmpty()) return start;
    registriere_schadensdatenbank_dienste();
    // An already open damage database is kept, so the setup can run more than once in a process.
    if (!gib_schadensdatenbank() && !oeffne_schadensdatenbank(gib_zevav_datenbank(), nullptr))
        return QStringLiteral("damage database not opened");
    CSEDataBase* db = gib_schadensdatenbank();
    const CDBTabelle* t = db->gib_datenstruktur()->gib_tabelle(e_t_schaeden);
    const QString tabelle = db->gib_datenstruktur()->gib_tabellenname(e_t_schaeden);
    QStringList namen;
    for (unsigned int s : kSpalten) namen << t->gib_spaltenname(s);
    select = QStringLiteral("SELECT %1 FROM %2;").arg(namen.join(QLatin1Char(',')), tabelle);

    // Network 1 stands for all ten: if it is found, none are added, which avoids duplicates on a
    // repeated setup.
    if (gib_netz_zu_id(1) == nullptr)
        for (int n = 1; n <= 10; ++n) {
            auto netz = std::make_shared<CGGDatensatz>();
            netz->schluessel.spgruppe = E_SPG_20KV;
            netz->schluessel.evunummer = CQString(EVU);
            netz->schluessel.netz_nr = CQString(QStringLiteral("S%1").arg(n));
            netz->schluessel.jahr = JAHR;
            netz->setze_iddatenbank(n);
            gib_netzliste().push_back(netz);
        }

    QSqlDatabase sqldb = db->gib_verbindung()->gib_qsqldatabase();
    QSqlQuery leeren(sqldb);
    // The ids start at 1 again below, so rows of an earlier setup have to go first.
    if (!leeren.exec(QStringLiteral("DELETE FROM ") + tabelle)) return leeren.lastError().text();
    if (!sqldb.transaction()) return QStringLiteral("no transaction");
    QSqlQuery einfuegen(sqldb);
    QStringList platz;
    // One placeholder per column name, so the INSERT grows with kSpalten.
    for (int i = 0; i < namen.size(); ++i) platz << QStringLiteral("?");
    if (!einfuegen.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(tabelle, namen.join(QLatin1Char(',')), platz.join(QLatin1Char(','))))) {
        sqldb.rollback();
        return einfuegen.lastError().text();
    }
    const QString zeit = QStringLiteral("2024-03-01 10:00:00");
    for (int i = 1; i <= anzahl; ++i) {
        einfuegen.addBindValue(i);
        einfuegen.addBindValue(QString::number(i));
        // Spreads the damages over the network ids 1 to 10 set above: i = 9 gives 10, i = 10 gives
        // 1. A value outside that range would name a network this setup does not create.
        einfuegen.addBindValue(1 + i % 10);
        einfuegen.addBindValue(zeit);
        // Every fifth row gets the mark, the others a typed null that is stored as NULL: 20000
        // marked rows out of 100000.
        einfuegen.addBindValue(i % 5 == 0 ? QVariant(QStringLiteral("X")) : QVariant(QVariant::String));
        einfuegen.addBindValue(QStringLiteral("bench"));
        einfuegen.addBindValue(QStringLiteral("bench"));
        einfuegen.addBindValue(zeit);
        einfuegen.addBindValue(zeit);
        einfuegen.addBindValue(i % 3 == 0 ? QVariant(QStringLiteral("ST%1").arg(i)) : QVariant(QVariant::String));
        einfuegen.addBindValue(QStringLiteral("K%1").arg(i % 50));
        einfuegen.addBindValue(QStringLiteral("1a"));
        einfuegen.addBindValue(QStringLiteral("0"));
        einfuegen.addBindValue(i % 3);
        // One failed row undoes the whole filling, so the table never keeps part of it.
        if (!einfuegen.exec()) {
            sqldb.rollback();
            return einfuegen.lastError().text();
        }
    }
    if (!sqldb.commit()) return QStringLiteral("not committed");
    return QString();
}

void SchaedenLaden(benchmark::State& state)
{
    const int anzahl = gib_schadensanzahl();
    QString select;
    const QString fehler = lege_schaeden_an(anzahl, select);
    if (!fehler.isEmpty()) {
        state.SkipWithError(fehler.toStdString().c_str());
        return;
    }
    CCDataBase* v = gib_schadensdatenbank()->gib_verbindung();
    // Both counters are overwritten by each repetition and hold the last one when they are
    // checked.
    std::size_t geladen = 0;
    std::int64_t zeilen_bare = 0;
    auto vorbereiten = [] { CSchaeden::loesche_alle_schaeden(); };
    auto system = [&] {
        update_schaeden(nullptr);
        geladen = CSchaeden::gib_liste().size();
    };
    auto bare = [&] {
        QSqlQuery abfrage(v->gib_qsqldatabase());
        // Forward-only spares Qt from keeping the rows already read, which would add work to the
        // bare side.
        abfrage.setForwardOnly(true);
        abfrage.exec(select);
        std::int64_t n = 0;
        while (abfrage.next()) {
            // Without this the compiler could drop values that nobody uses. The loop covers the 14
            // columns of kSpalten.
            for (int i = 0; i < 14; ++i) benchmark::DoNotOptimize(abfrage.value(i));
            ++n;
        }
        zeilen_bare = n;
    };
    miss_paarweise(state, anzahl, vorbereiten, system, bare);
    CSchaeden::loesche_alle_schaeden();
    // A SELECT that failed shows up here too, because its loop then counts 0 rows.
    if (geladen != static_cast<std::size_t>(anzahl) || zeilen_bare != anzahl) {
        state.SkipWithError("the loading and the bare SELECT read different numbers of damages");
        return;
    }
    state.counters["damages"] = anzahl;
}

}  // namespace

// The fixed count of 4 replaces the library's own search for a number of iterations.
BENCHMARK(SchaedenLaden)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
