// The merge of the net evaluation: 100 000 net rows (2 000 in the small
// run) into rows per operator, net number and pressure stage, every key
// five times, six cells each. The bare limit groups the same keys and
// cells in a hash table by their compared parts and puts the groups into
// the order in which the rows are delivered.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"

#include "gas/evaluations/cgasauswertnetz_zellen.h"

#include <QHash>

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace {

// Times CZeilensammler merging net rows into a ZellenMap against a hash table followed by a sort.
// netzzeilen() builds the rows once, and both sides read them without changing them. Both start
// each run with empty results, and the bare side merges cells with the system's own
// fuehre_zellen_zusammen, so the comparison is about grouping and ordering. The group counts go
// into summe, which is used after the measurement to keep the results needed.
struct SNetzzeile {
    CGasAuswertSchluessel schluessel;
    std::vector<QVariant> zellen;
};

const std::vector<SNetzzeile>& netzzeilen()
{
    static std::vector<SNetzzeile> zeilen = [] {
        std::vector<SNetzzeile> z;
        const auto anzahl = static_cast<int>(bench_groesse(100000, 2000));
        const int schluessel = anzahl / 5;
        z.reserve(static_cast<size_t>(anzahl));
        for (int i = 0; i < anzahl; ++i) {
            // 7919 shares no factor with 20000 or 400 keys, so each block of that many rows meets
            // each key once, in scattered order. With 400 keys, rows 0, 1 and 2 get keys 0, 319
            // and 238. The largest product, about 792 million, still fits into an int.
            const int s = (i * 7919) % schluessel;
            SNetzzeile zeile;
            // Remainder and quotient by 50 together identify s, so different s never share a key:
            // 319 gives operator 9800019, net number 00006 and pressure stage 1.
            zeile.schluessel.fbetreiber = CQString(QStringLiteral("98%1").arg(s % 50, 5, 10, QLatin1Char('0')));
            zeile.schluessel.fnetznr = CQString(QStringLiteral("%1").arg(s / 50, 5, 10, QLatin1Char('0')));
            zeile.schluessel.fdruckstufe = s % 6;
            zeile.schluessel.fjahr = 2024;
            // Rows of one key lie 20000 or 400 apart, neither a multiple of 3, so the five rows of
            // each group mix both values of the second cell.
            zeile.zellen = {QVariant(1), QVariant(i % 3 ? 2.5 : 99999999.0), QVariant(i % 11), QVariant(0.0),
                            QVariant(QStringLiteral("Netz")), QVariant(12.25)};
            z.push_back(std::move(zeile));
        }
        return z;
    }();
    return zeilen;
}

// Holds its own strings; all four parts take part in the comparison.
struct SHashSchluessel {
    int32_t druckstufe;
    QString betreiber;
    QString netznr;
    int32_t jahr;
    bool operator==(const SHashSchluessel& b) const
    {
        return std::tie(druckstufe, betreiber, netznr, jahr) == std::tie(b.druckstufe, b.betreiber, b.netznr, b.jahr);
    }
};

struct SHash {
    size_t operator()(const SHashSchluessel& k) const
    {
        // Uses just the parts that operator== compares, so equal keys hash alike. The factor 31
        // keeps equal operator and net number strings from cancelling out in the XOR.
        return qHash(k.betreiber) ^ (qHash(k.netznr) * 31u) ^ static_cast<size_t>(k.druckstufe * 131 + k.jahr);
    }
};

void BM_GasNetzauswertungZusammenfuehren(benchmark::State& state)
{
    const std::vector<SNetzzeile>& zeilen = netzzeilen();
    std::size_t summe = 0;
    auto system = [&] {
        CGasAuswertungen::ZellenMap ergebnis;
        gas_netzzellen::CZeilensammler sammler(ergebnis);
        for (const SNetzzeile& z : zeilen) sammler.fuege_hinzu(z.schluessel, z.zellen);
        summe += ergebnis.size();
    };
    auto bare = [&] {
        // The pointer refers to the key inside the static rows, which outlive the table.
        std::unordered_map<SHashSchluessel, std::pair<const CGasAuswertSchluessel*, std::vector<QVariant>>, SHash>
            ergebnis;
        for (const SNetzzeile& z : zeilen) {
            const CGasAuswertSchluessel& k = z.schluessel;
            // An existing key keeps its group and neu is false, so the cells are merged; a new key
            // gets an empty group that is filled at once.
            auto [it, neu] = ergebnis.try_emplace(SHashSchluessel{k.fdruckstufe, k.fbetreiber, k.fnetznr, k.fjahr});
            if (neu)
                it->second = {&k, z.zellen};
            else
                gas_netzzellen::fuehre_zellen_zusammen(it->second.second, z.zellen);
        }
        // The hash table has no useful order, so pointers to the keys are sorted with the key's
        // own operator<, without copying keys.
        std::vector<const CGasAuswertSchluessel*> reihenfolge;
        reihenfolge.reserve(ergebnis.size());
        for (const auto& eintrag : ergebnis) reihenfolge.push_back(eintrag.second.first);
        std::sort(reihenfolge.begin(), reihenfolge.end(),
                  [](const CGasAuswertSchluessel* a, const CGasAuswertSchluessel* b) { return *a < *b; });
        summe += reihenfolge.size();
    };
    miss_paarweise(state, static_cast<std::int64_t>(zeilen.size()), SOhneVorbereitung(), system, bare);
    benchmark::DoNotOptimize(summe);
}

}  // namespace

BENCHMARK(BM_GasNetzauswertungZusammenfuehren)->UseManualTime()->Unit(benchmark::kMillisecond);
