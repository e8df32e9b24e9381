// The yearly cycle of the asset simulation: 100 000 simulation objects of 6
// construction years each over 30 years under strategy 1 (renewal past the
// useful life within the year's budget). The real cycle writes each group's
// counts and quantities to the database; here it writes through a writer
// that keeps nothing, so the figure is the in-memory part: the per-year
// aging, damage and failure counts, backlog, renewal and new cohorts the
// cycle runs.
// The bare limit does the same arithmetic over plain structs: cohorts in a
// vector, the curves as a rate per age.
//
// The small test run takes 200 objects over 3 years.
#include "benchmarks/support/groesse.h"
#include "benchmarks/support/paarweise.h"

#include "asset/calterungsmodell.h"
#include "asset/engine/csimulation.h"
#include "asset/engine/cszenario.h"
#include "foundation/core/zahlformat.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int BAUJAHRE = 6;
constexpr int STARTJAHR = 2025;

class CKeinSchreiber : public CLaufSchreiber {
public:
    bool menge_ergaenzen(CSimulation&, int, int, double) override { return true; }
    bool menge_update(CSimulation&, int, int, int, int, int, double) override { return true; }
    bool ergebnis_ergaenzen(CSimuErgebnis*, int, int, int, double, double, double, double, double) override
    {
        return true;
    }
};

// Rate per age 0..60 of one curve.
std::vector<double> raten(double grund, double anstieg)
{
    std::vector<double> r;
    for (int a = 0; a <= 60; a += 5) r.push_back(grund + anstieg * a);
    return r;
}

struct SGruppe {
    int baujahr;
    double menge;
};

struct SObjekt {
    std::vector<SGruppe> gruppen;
    int nutzungsdauer;
    double ke, ks, kst;
};

struct SUmgebung {
    std::int64_t objekte = 0;
    int jahre = 0;
    double budget = 0.0;
    std::vector<double> schaden = raten(0.01, 0.002);
    std::vector<double> stoerung = raten(0.005, 0.001);
    std::vector<std::unique_ptr<CAlterungsModell>> kurven;
    std::vector<std::unique_ptr<CSimulation>> simulationen;
    std::vector<CBaujahrMengen> anfang;
    Cszenario szenario;
    std::vector<SObjekt> roh;
    std::vector<SObjekt> roh_anfang;
};

// The curves hold points every five years; an age between two points has
// its own point with the value of the step (as stored curves do).
double rate_bei(const std::vector<double>& r, int alter)
{
    if (alter < 0) alter = 0;
    const size_t i = std::min(static_cast<size_t>(alter / 5), r.size() - 1);
    return r[i];
}

std::unique_ptr<CAlterungsModell> kurve(const std::vector<double>& r)
{
    auto m = std::make_unique<CAlterungsModell>();
    for (int a = 0; a <= 60; ++a) m->haenge_punkt_an(new CKurvenPunkt(a, rate_bei(r, a), 0, 0));
    return m;
}

SUmgebung& umgebung()
{
    static SUmgebung u;
    static bool fertig = false;
    if (fertig) return u;
    fertig = true;
    u.objekte = bench_groesse(100000, 200);
    u.jahre = static_cast<int>(bench_groesse(30, 3));
    u.budget = 40.0 * static_cast<double>(u.objekte);
    u.kurven.push_back(kurve(u.schaden));
    u.kurven.push_back(kurve(u.stoerung));
    u.szenario.fstrategie = 1;
    u.szenario.fstartjahr = STARTJAHR;
    u.szenario.fdatenjahr = STARTJAHR - 1;
    u.szenario.fbudget = u.budget;
    for (std::int64_t i = 0; i < u.objekte; ++i) {
        auto o = std::make_unique<CSimulation>();
        o->fid = static_cast<int32_t>(i);
        o->fstueck = true;
        o->fnutzungsdauer = 30 + static_cast<int>(i % 15);
        o->fkosten_erneuerung = 2.0 + static_cast<double>(i % 7);
        o->fkosten_schaden = 1.5;
        o->fkosten_stoerung = 3.0;
        o->falterungsmodell_schaden = u.kurven[0].get();
        o->falterungsmodell_stoerung = u.kurven[1].get();
        std::map<int32_t, double> mengen;
        SObjekt r{{}, o->fnutzungsdauer, o->fkosten_erneuerung, o->fkosten_schaden, o->fkosten_stoerung};
        for (int b = 0; b < BAUJAHRE; ++b) {
            const int baujahr = 1960 + static_cast<int>((i + 9 * b) % 60);
            const double menge = 10.0 + static_cast<double>((i * 7 + b * 13) % 90);
            if (mengen.count(baujahr)) continue;
            mengen[baujahr] = menge;
        }
        for (const auto& [bj, q] : mengen) r.gruppen.push_back({bj, q});
        o->fmengen = mengen;
        u.anfang.push_back(mengen);
        u.szenario.fsimulationsliste[i] = o.get();
        u.simulationen.push_back(std::move(o));
        u.roh_anfang.push_back(r);
    }
    return u;
}

// The bare cycle: the same counts, strategy 1 renewal and new cohort.
double bare_zyklus(SUmgebung& u)
{
    double summe = 0.0;
    std::vector<SGruppe> neu;
    for (int y = STARTJAHR; y < STARTJAHR + u.jahre; ++y) {
        double rest = u.budget;
        int schaeden = 0, stoerungen = 0;
        double kosten = 0.0;
        for (SObjekt& o : u.roh) {
            neu.clear();
            double neue_menge = 0.0;
            double rueckstau = 0.0;
            for (const SGruppe& g : o.gruppen) {
                double q = g.menge;
                const int a = y - g.baujahr;
                if (a - 1 > o.nutzungsdauer) rueckstau += q;
                const int d = runde_int(rate_bei(u.schaden, a) * q);
                const int s = runde_int(rate_bei(u.stoerung, a) * q);
                schaeden += d;
                stoerungen += s;
                kosten += d * o.ks + s * o.kst;
                double r = 0.0;
                if (a > o.nutzungsdauer) {
                    r = std::min(o.ke > 0 ? rest / o.ke : 0.0, q);
                    q -= r;
                }
                neu.push_back({g.baujahr, q});
                if (r > 0) {
                    rest -= r * o.ke;
                    if (rest < 0.001) rest = 0.0;
                    neue_menge += r;
                }
            }
            if (neue_menge > 0) neu.push_back({y, neue_menge});
            o.gruppen.swap(neu);
            kosten += rueckstau < 0.001 ? 0.0 : rueckstau;
        }
        summe += schaeden + stoerungen + kosten;
    }
    return summe;
}

void BM_AssetJahreszyklus(benchmark::State& state)
{
    SUmgebung& u = umgebung();
    CKeinSchreiber schreiber;
    bool gut = true;
    auto vorbereiten = [&] {
        for (size_t i = 0; i < u.simulationen.size(); ++i) u.simulationen[i]->fmengen = u.anfang[i];
        if (u.roh.size() != u.roh_anfang.size()) u.roh = u.roh_anfang;
    };
    auto system = [&] {
        double rest = 0.0;
        int fortschritt = 0;
        for (int y = STARTJAHR; y < STARTJAHR + u.jahre; ++y)
            gut = gut && u.szenario.berechne_jahr(y, schreiber, rest, fortschritt);
    };
    double pruefsumme = 0.0;
    auto bare = [&] {
        // Back to the start in place (no allocation once warm), as the
        // system's preparation does outside its timing.
        for (size_t i = 0; i < u.roh.size(); ++i)
            u.roh[i].gruppen.assign(u.roh_anfang[i].gruppen.begin(), u.roh_anfang[i].gruppen.end());
        pruefsumme += bare_zyklus(u);
    };
    miss_paarweise(state, u.objekte * u.jahre, vorbereiten, system, bare);
    benchmark::DoNotOptimize(pruefsumme);
    if (!gut) {
        state.SkipWithError("the yearly cycle stopped");
        return;
    }
    state.counters["objects"] = static_cast<double>(u.objekte);
    state.counters["years"] = u.jahre;
}

}  // namespace

BENCHMARK(BM_AssetJahreszyklus)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.1);
