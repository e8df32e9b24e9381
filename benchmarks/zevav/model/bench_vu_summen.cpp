// The stage sums of the fault record that the fault lists and evaluations
// read per fault: interrupted MVA (gib_vu_summe), customers (gib_vu_anzahl),
// stations (gib_vu_stationen), MVA-minutes (gib_vu_wert) and the net
// interruption duration (gib_vu_gesamtdauer), each over every stage
// (duration class 0, selection 0), for 100 000 medium-voltage faults with two
// fault locations and three stages each (ORVESTA_BENCH_STOERUNGEN sets the
// number). The bare limit is a loop over plain structs holding the stage
// times as seconds and the stage values, summing the same values; the
// benchmark fails when the totals differ.
#include "benchmarks/support/paarweise.h"
#include "benchmarks/zevav/model/modell_stoerungen.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace orvesta::bench;

constexpr int STUFEN = MODELL_STUFEN;
constexpr double NGD = 99999999.0;
constexpr uint32_t NG = 99999999;

struct SRohStufe {
    int64_t beginn;
    int64_t ende;
    double mva;
    uint32_t kunden;
    uint32_t stationen;
};

struct SRohStoerung {
    SRohStufe stufen[STUFEN];
};

// The totals over all faults; undeterminable values count nothing.
struct SSummen {
    double mva = 0.0;
    double mvamin = 0.0;
    uint64_t kunden = 0;
    uint64_t stationen = 0;
    uint64_t sekunden = 0;

    void addiere(double m, unsigned k, unsigned s, double mm, unsigned d)
    {
        if (m != NGD) mva += m;
        if (k != NG) kunden += k;
        if (s != NG) stationen += s;
        if (mm != NGD) mvamin += mm;
        if (d != NG) sekunden += d;
    }
    bool gleich(const SSummen& b) const
    {
        const auto nah = [](double x, double y) { return std::fabs(x - y) <= 1e-6 * std::max(1.0, std::fabs(x)); };
        return nah(mva, b.mva) && nah(mvamin, b.mvamin) && kunden == b.kunden && stationen == b.stationen &&
               sekunden == b.sekunden;
    }
};

// The plain structs of the faults, made once.
const std::vector<SRohStoerung>& gib_roh(const std::vector<CStoerung*>& stoerungen)
{
    static const std::vector<SRohStoerung> roh = [&stoerungen] {
        const auto sekunden_von = [](const CZeitVDN& z) {
            return static_cast<int64_t>(CZeitVDN::gib_differenz_sekunden(z, CZeitVDN(1, 1, 2000, 0, 0, 0, 0)));
        };
        std::vector<SRohStoerung> r;
        r.reserve(stoerungen.size());
        for (const CStoerung* st : stoerungen) {
            SRohStoerung f{};
            for (int s = 0; s < STUFEN; ++s) {
                const CVersorgungsstufen& v = *st->gib_versorgungsstufen()[static_cast<size_t>(s)];
                f.stufen[s] = {sekunden_von(v.gib_beginn_direkt()), sekunden_von(v.gib_ende_direkt()),
                               v.gib_unterbr_scheinleistung_direkt(), v.gib_anz_unterbr_kunden_direkt(),
                               v.gib_anz_unterbr_stationen_direkt()};
            }
            r.push_back(f);
        }
        return r;
    }();
    return roh;
}

SSummen summen_system(const std::vector<CStoerung*>& stoerungen)
{
    SSummen s;
    for (const CStoerung* st : stoerungen)
        s.addiere(st->gib_vu_summe(0, 0), st->gib_vu_anzahl(0, 0), st->gib_vu_stationen(0, 0), st->gib_vu_wert(0, 0),
                  st->gib_vu_gesamtdauer(0, 0));
    return s;
}

SSummen summen_roh(const std::vector<SRohStoerung>& roh)
{
    SSummen s;
    for (const SRohStoerung& r : roh) {
        double mva = 0.0;
        double mvamin = 0.0;
        unsigned kunden = 0;
        unsigned stationen = 0;
        // The covered time: the stages by begin, gaps left out.
        SRohStufe nach_beginn[STUFEN];
        std::copy(r.stufen, r.stufen + STUFEN, nach_beginn);
        std::sort(nach_beginn, nach_beginn + STUFEN,
                  [](const SRohStufe& a, const SRohStufe& b) { return a.beginn < b.beginn; });
        int64_t dauer = 0;
        int64_t bis = nach_beginn[0].beginn;
        for (const SRohStufe& v : nach_beginn) {
            mva += v.mva;
            kunden += v.kunden;
            stationen += v.stationen;
            mvamin += static_cast<double>(v.ende - v.beginn) / 60.0 * v.mva;
            const int64_t von = std::max(bis, v.beginn);
            if (v.ende > von) dauer += v.ende - von;
            bis = std::max(bis, v.ende);
        }
        s.addiere(mva, kunden, stationen, mvamin, static_cast<unsigned>(dauer));
    }
    return s;
}

void VuSummen(benchmark::State& state)
{
    const SModellStoerungen& u = gib_modell_stoerungen();
    if (!u.fehler.isEmpty()) {
        state.SkipWithError(u.fehler.toStdString().c_str());
        return;
    }
    const std::vector<SRohStoerung>& roh_stoerungen = gib_roh(u.stoerungen);
    SSummen system;
    SSummen roh;
    miss_paarweise(
        state, static_cast<std::int64_t>(u.stoerungen.size()), [&] { system = summen_system(u.stoerungen); },
        [&] { roh = summen_roh(roh_stoerungen); });
    if (!system.gleich(roh)) {
        const std::string text = QStringLiteral("sums differ: MVA %1/%2, customers %3/%4, stations %5/%6, "
                                                "MVA-minutes %7/%8, seconds %9/%10")
                                     .arg(system.mva)
                                     .arg(roh.mva)
                                     .arg(system.kunden)
                                     .arg(roh.kunden)
                                     .arg(system.stationen)
                                     .arg(roh.stationen)
                                     .arg(system.mvamin)
                                     .arg(roh.mvamin)
                                     .arg(system.sekunden)
                                     .arg(roh.sekunden)
                                     .toStdString();
        state.SkipWithError(text.c_str());
        return;
    }
    state.counters["faults"] = static_cast<double>(u.stoerungen.size());
}

}  // namespace

BENCHMARK(VuSummen)->UseManualTime()->Unit(benchmark::kMillisecond);
