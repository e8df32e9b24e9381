// The faults of the model benchmarks: ORVESTA_BENCH_STOERUNGEN (default
// 100 000) medium-voltage faults over the benchmark networks, each with two
// fault locations and three stages, made once and kept for the program's
// run outside the program's fault list. Most have three overlapping stages
// grouped by stations; every fourth has three stages one after the other
// with pauses between them, not grouped; every fourth after that has two
// overlapping stages, a pause and a third stage, not grouped (as a file of
// an earlier version holds them), so that the sums meet pauses and periods.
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

// Stages with pauses, the fault not grouped: one after the other, or the
// first two overlapping.
inline void setze_pausen(CStoerung& st, bool erste_ueberlappen)
{
    const CZeitVDN beginn = st.gib_ta();
    const std::vector<CVersorgungsstufen*>& stufen = st.gib_versorgungsstufen();
    for (size_t s = 0; s < stufen.size(); ++s) {
        const int von = erste_ueberlappen && s == 1 ? 15 : 2 + static_cast<int>(s) * 60;
        stufen[s]->setze_beginn_direkt(zeit_plus(beginn, von));
        stufen[s]->setze_ende_direkt(zeit_plus(beginn, von + 25 + static_cast<int>(s) * 5));
    }
    st.setze_vu_gruppiert(false);
}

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
        for (int i = 0; i < n; ++i) {
            CStoerung* st = erzeuge_stoerung(netze[static_cast<size_t>(i % NETZE)], i, MODELL_STUFEN);
            if (i % 4 == 1 || i % 4 == 3) setze_pausen(*st, i % 4 == 3);
        }
        e.stoerungen.swap(gib_alle_stoerungen());
        gib_alle_stoerungen().swap(vorher);
        return e;
    }();
    return u;
}

}  // namespace orvesta::bench
