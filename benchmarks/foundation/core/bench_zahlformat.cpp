// Number texts through the system's formatters (the field formatter of the
// core and the shell's short number text) against snprintf with the same
// conversion into a buffer on the stack.
#include "benchmarks/support/paarweise.h"
#include "foundation/core/zahlformat.h"
#include "foundation/shell/camisc.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Integers of up to eight digits (never the not-set value).
std::vector<int> ganze_zahlen()
{
    // The start value is fixed, so every run formats the same 64 numbers. The multiplication is
    // meant to wrap, which is well defined for unsigned.
    std::vector<int> zahlen;
    unsigned x = 12345u;
    for (int i = 0; i < 64; ++i) {
        x = x * 1103515245u + 12345u;
        const int betrag = static_cast<int>(x % 9999999u);
        // The remainder is at most 9 999 998, seven digits, so a minus sign still fits the field
        // of 8. Every third number is negative at full size; the others are shifted right by up to
        // 19 bits, which brings the largest possible value down to 19 and gives texts of very
        // different length.
        zahlen.push_back(i % 3 == 0 ? -betrag : betrag >> (i % 20));
    }
    return zahlen;
}

// Values that fit a field of 12 with 3 decimals (the field is left-aligned).
std::vector<double> kommazahlen()
{
    std::vector<double> zahlen;
    unsigned x = 54321u;
    for (int i = 0; i < 64; ++i) {
        x = x * 1103515245u + 12345u;
        // Starts from at most 99 999.999 and divides by 1 to 32 768. The division adds further
        // decimals, so the formatters have to round: 100.001 / 16 = 6.2500625 becomes "6.250".
        // Negative values occur only where the divisor is at least 2, so they stay within about
        // -50 000 and fit the field.
        const double betrag = static_cast<double>(x % 100000000u) / 1000.0 / static_cast<double>(1 << (i % 16));
        zahlen.push_back(i % 4 == 1 ? -betrag : betrag);
    }
    return zahlen;
}

// Both paths must give the same text, or the pair measures different work.
template <class T, class System>
bool gleiche_texte(benchmark::State& state, const std::vector<T>& zahlen, System system,
                   const char* format)
{
    for (const T& z : zahlen) {
        char puffer[32];
        std::snprintf(puffer, sizeof puffer, format, z);
        // Compares the whole text including the padding. The first difference marks the benchmark
        // as failed, and the caller must then return without measuring.
        if (system(z) != puffer) {
            state.SkipWithError(("texts differ: " + system(z) + " / " + puffer).c_str());
            return false;
        }
    }
    return true;
}

void Zahltext_ganz(benchmark::State& state)
{
    const std::vector<int> zahlen = ganze_zahlen();
    // The format fixes the width 8 that the measured loops pass as an argument; the three places
    // have to stay in step.
    if (!gleiche_texte(state, zahlen, [](int z) { return itoa(z, 8); }, "%8i")) return;
    miss_paarweise(
        state, static_cast<std::int64_t>(zahlen.size()),
        [&] {
            for (const int& z : zahlen) {
                std::string text = itoa(z, 8);
                benchmark::DoNotOptimize(text);
            }
        },
        [&] {
            for (const int& z : zahlen) {
                char puffer[32];
                // The width goes in at run time through '*', just as itoa() receives it.
                // DoNotOptimize on result and buffer keeps the compiler from dropping the call.
                benchmark::DoNotOptimize(std::snprintf(puffer, sizeof puffer, "%*i", 8, z));
                benchmark::DoNotOptimize(puffer);
            }
        });
}

void Zahltext_fixkomma(benchmark::State& state)
{
    const std::vector<double> zahlen = kommazahlen();
    // '-' aligns to the left and pads on the right, '#' keeps the decimal point: 6.2500625 gives
    // "6.250" and seven blanks. Width and decimals must match the measured calls below.
    if (!gleiche_texte(state, zahlen, [](double z) { return itoa(z, 12, 3, 2); }, "%-#12.3f")) return;
    miss_paarweise(
        state, static_cast<std::int64_t>(zahlen.size()),
        [&] {
            for (const double& z : zahlen) {
                std::string text = itoa(z, 12, 3, 2);
                benchmark::DoNotOptimize(text);
            }
        },
        [&] {
            for (const double& z : zahlen) {
                char puffer[32];
                benchmark::DoNotOptimize(std::snprintf(puffer, sizeof puffer, "%-#*.*f", 12, 3, z));
                benchmark::DoNotOptimize(puffer);
            }
        });
}

// Shortest text that reads back to the same double, %g style.
std::string kuerzester_text(double z)
{
    char puffer[32];
    // Without a precision, to_chars yields the shortest text that reads back exactly, at most 24
    // characters for a double, so the buffer suffices. It writes no terminating zero, hence the
    // string is built from the end pointer.
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, z, std::chars_format::general);
    return std::string(puffer, ende.ptr);
}

void Zahltext_gib_zahl_text(benchmark::State& state)
{
    const std::vector<double> zahlen = kommazahlen();
    for (const double& z : zahlen) {
        // The conversion to std::string serves the comparison only; the measured loop stops at the
        // CQString.
        const std::string system = gib_zahl_text(z).toStdString();
        if (system != kuerzester_text(z)) {
            state.SkipWithError(("texts differ: " + system + " / " + kuerzester_text(z)).c_str());
            return;
        }
    }
    miss_paarweise(
        state, static_cast<std::int64_t>(zahlen.size()),
        [&] {
            for (const double& z : zahlen) {
                CQString text = gib_zahl_text(z);
                benchmark::DoNotOptimize(text);
            }
        },
        [&] {
            for (const double& z : zahlen) {
                char puffer[32];
                benchmark::DoNotOptimize(
                    std::to_chars(puffer, puffer + sizeof puffer, z, std::chars_format::general));
                benchmark::DoNotOptimize(puffer);
            }
        });
}

}  // namespace

// No unit is set, so the times appear in nanoseconds, the library's default; one round covers the
// 64 numbers.
BENCHMARK(Zahltext_ganz)->UseManualTime();
BENCHMARK(Zahltext_fixkomma)->UseManualTime();
BENCHMARK(Zahltext_gib_zahl_text)->UseManualTime();
