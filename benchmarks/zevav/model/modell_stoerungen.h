// The faults of the model benchmarks: ORVESTA_BENCH_STOERUNGEN (default
// 100 000) medium-voltage faults over the benchmark networks, each with two
// fault locations and three stages, made once and kept for the program's
// run outside the program's fault list.
#pragma once

#include "benchmarks/support/strom_benchdaten.h"

#include <memory>
#include <vector>

namespace orvesta::bench {

constexpr int MODELL_STUFEN = 3;

struct SModellStoerungen {
    QString fehler;
    std::vector<CStoerung*> stoerungen;
};

inline const SModellStoerungen& gib_modell_stoerungen()
{
    static const SModellStoerungen u = [] {
        SModellStoerungen e;
        e.fehler = starte_bench_datenbank("bench_zevav");
        if (e.fehler.isEmpty()) e.fehler = lege_sitzung_an();
        std::vector<std::shared_ptr<CGGDatensatz>> netze;
        if (e.fehler.isEmpty()) e.fehler = lege_netze_an(netze);
        if (!e.fehler.isEmpty()) return e;
        // Made in the list (a fault looks there), then taken out of it.
        std::vector<CStoerung*> vorher;
        vorher.swap(gib_alle_stoerungen());
        const int n = gib_stoerungsanzahl();
        for (int i = 0; i < n; ++i) erzeuge_stoerung(netze[static_cast<size_t>(i % NETZE)], i, MODELL_STUFEN);
        e.stoerungen.swap(gib_alle_stoerungen());
        gib_alle_stoerungen().swap(vorher);
        return e;
    }();
    return u;
}

}  // namespace orvesta::bench
