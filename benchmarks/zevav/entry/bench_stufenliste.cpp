// Sorting the stage list of one fault with 10 000 stages by its duration
// column, as the list's sort proxy orders it: the duration texts the list
// shows (h:mm, empty when a time is missing or the end lies before the
// begin), read and compared by the list's comparison (gib_vu_sortierfolge,
// stable, ascending). The bare limit sorts plain structs holding the same
// keys as numbers (set flag, hours, minutes rounded from the seconds) with a
// hand-written stable sort of the indexes. The benchmark fails when the two
// orders differ.
#include "benchmarks/support/paarweise.h"

#include "zevav/entry/vu_liste_regeln.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/widgets/czeitvdn.h"

#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int STUFEN = 10000;

struct SRohZeile {
    bool gesetzt;
    int stunden;
    int minuten;
};

struct SDaten {
    CStoerung stoerung{0, 2};
    std::vector<QVariant> zellen;
    std::vector<SRohZeile> roh;
};

const SDaten& gib_daten()
{
    static SDaten d = [] {
        SDaten daten;
        gib_sv_zeitformat().setze_wert(0);
        std::mt19937 zufall(4711);
        std::uniform_int_distribution<int> beginn(0, 30 * 24 * 3600);
        std::uniform_int_distribution<int> dauer(-600, 48 * 3600);
        const CZeitVDN basis(1, 3, 2024, 0, 0, 0, 0);
        for (int i = 0; i < STUFEN; ++i) {
            CVersorgungsstufen* v = daten.stoerung.neue_versorgungsstufe(true);
            CZeitVDN b = basis;
            b += beginn(zufall);
            CZeitVDN e = b;
            e += dauer(zufall);
            // Every 50th stage without an end.
            if (i % 50 != 7) v->setze_ende_direkt(e);
            v->setze_beginn_direkt(b);
        }
        for (const CVersorgungsstufen* v : daten.stoerung.gib_versorgungsstufen_sortiert()) {
            const QString t = gib_vu_dauertext(v->gib_beginn_direkt(), v->gib_ende_direkt());
            daten.zellen.push_back(t.isEmpty() ? QVariant() : QVariant(t));
            SRohZeile z{false, 0, 0};
            const CZeitVDN& b = v->gib_beginn_direkt();
            const CZeitVDN& e = v->gib_ende_direkt();
            if (!b.ist_ungueltig() && !e.ist_ungueltig() && !(e < b)) {
                const int32_t sek = CZeitVDN::gib_differenz_sekunden(e, b);
                const int32_t min = (sek + 30) / 60;
                z = {true, min / 60, min % 60};
            }
            daten.roh.push_back(z);
        }
        return daten;
    }();
    return d;
}

// The hand-written stable sort: unset durations (empty cells) first.
std::vector<int> sortiere_roh(const std::vector<SRohZeile>& roh)
{
    std::vector<int> folge(roh.size());
    std::iota(folge.begin(), folge.end(), 0);
    std::stable_sort(folge.begin(), folge.end(), [&roh](int a, int b) {
        const SRohZeile& x = roh[static_cast<size_t>(a)];
        const SRohZeile& y = roh[static_cast<size_t>(b)];
        if (!x.gesetzt || !y.gesetzt) return !x.gesetzt && y.gesetzt;
        if (x.stunden != y.stunden) return x.stunden < y.stunden;
        return x.minuten < y.minuten;
    });
    return folge;
}

void StufenlisteSortieren(benchmark::State& state)
{
    const SDaten& d = gib_daten();
    std::vector<int> system;
    std::vector<int> roh;
    miss_paarweise(
        state, STUFEN, [&] { system = gib_vu_sortierfolge(d.zellen, false, false); },
        [&] { roh = sortiere_roh(d.roh); });
    if (system != roh) {
        state.SkipWithError("the orders differ");
        return;
    }
    state.counters["stages"] = STUFEN;
}

}  // namespace

BENCHMARK(StufenlisteSortieren)->UseManualTime()->Unit(benchmark::kMillisecond);
