// Size of a benchmark's work and what the test run needs of it.
//
// ./test runs every benchmark program once with ORVESTA_BENCH_KLEIN=1: each
// benchmark then takes its small size, so that a set-up that breaks fails
// the tests and not only ./bench. A set-up that fails calls
// state.SkipWithError with the reason (after rolling back what it opened);
// the test run counts that as a failure.
#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

inline bool bench_klein()
{
    const char* wert = std::getenv("ORVESTA_BENCH_KLEIN");
    return wert != nullptr && *wert != '\0' && std::strcmp(wert, "0") != 0;
}

// normal under ./bench, klein under the test run.
inline std::int64_t bench_groesse(std::int64_t normal, std::int64_t klein)
{
    return bench_klein() ? klein : normal;
}

// Peak resident memory of the process so far, in bytes.
inline double bench_spitzenspeicher_bytes()
{
    rusage nutzung{};
    if (getrusage(RUSAGE_SELF, &nutzung) != 0)
        return 0.0;
    return static_cast<double>(nutzung.ru_maxrss) * 1024.0;
}
