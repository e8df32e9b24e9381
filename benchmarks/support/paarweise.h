// A benchmark that pairs the system's path with the bare limit of the same
// work inside one run.
//
// Every iteration times both paths over the same batch, one right after the
// other and in alternating order, so that both meet the same state of a busy
// machine; the ratio of their summed times holds where the absolute figures
// wander. A short batch is repeated within its timed section until the bare
// path takes some microseconds, so that the clock's own cost stays out. The
// iteration time reported is the system path's (register the benchmark with
// ->UseManualTime()); the counters are
//   ratio      system time / bare time
//   system_ns  system time per piece of work
//   bare_ns    bare time per piece of work
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <type_traits>

template <class F>
double miss_sekunden(F& f, std::int64_t durchgaenge = 1)
{
    const auto anfang = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < durchgaenge; ++i) f();
    const auto ende = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(ende - anfang).count();
}

// No preparation: the calls of a batch run in one timed section.
struct SOhneVorbereitung {
    void operator()() const {}
};

// The time of f alone, called durchgaenge times, each call after an
// untimed vorbereiten (putting back the state f starts from).
template <class Vorbereiten, class F>
double miss_sekunden_nach(Vorbereiten& vorbereiten, F& f, std::int64_t durchgaenge = 1)
{
    if constexpr (std::is_same_v<Vorbereiten, SOhneVorbereitung>)
        return miss_sekunden(f, durchgaenge);
    double summe = 0.0;
    for (std::int64_t i = 0; i < durchgaenge; ++i) {
        vorbereiten();
        summe += miss_sekunden(f);
    }
    return summe;
}

// system and bare each do stueck pieces of the same work per call; before
// every call of system, vorbereiten runs outside the timed section.
template <class Vorbereiten, class System, class Bare>
void miss_paarweise(benchmark::State& state, std::int64_t stueck, Vorbereiten vorbereiten, System system, Bare bare)
{
    // Both warmed up; a further bare call sets the repetitions.
    vorbereiten();
    system();
    bare();
    const double einmal_bare = miss_sekunden(bare);
    constexpr double MINDESTZEIT = 2e-5;
    std::int64_t durchgaenge = 1;
    if (einmal_bare < MINDESTZEIT)
        durchgaenge = einmal_bare > 0.0 ? static_cast<std::int64_t>(MINDESTZEIT / einmal_bare) + 1 : 1000;

    double summe_system = 0.0;
    double summe_bare = 0.0;
    bool system_zuerst = true;
    for (auto _ : state) {
        double zeit_system = 0.0;
        if (system_zuerst) {
            zeit_system = miss_sekunden_nach(vorbereiten, system, durchgaenge);
            summe_bare += miss_sekunden(bare, durchgaenge);
        } else {
            summe_bare += miss_sekunden(bare, durchgaenge);
            zeit_system = miss_sekunden_nach(vorbereiten, system, durchgaenge);
        }
        system_zuerst = !system_zuerst;
        summe_system += zeit_system;
        state.SetIterationTime(zeit_system);
    }
    const std::int64_t stueck_je_iteration = stueck * durchgaenge;
    const double anzahl = static_cast<double>(state.iterations()) * static_cast<double>(stueck_je_iteration);
    state.SetItemsProcessed(state.iterations() * stueck_je_iteration);
    if (anzahl <= 0.0 || summe_bare <= 0.0) return;
    state.counters["ratio"] = summe_system / summe_bare;
    state.counters["system_ns"] = summe_system / anzahl * 1e9;
    state.counters["bare_ns"] = summe_bare / anzahl * 1e9;
}

// system and bare each do stueck pieces of the same work per call.
template <class System, class Bare>
void miss_paarweise(benchmark::State& state, std::int64_t stueck, System system, Bare bare)
{
    miss_paarweise(state, stueck, SOhneVorbereitung{}, system, bare);
}
