// Settings read by key through the settings variables against a bare
// std::unordered_map<std::string, ...> lookup of the same keys and values.
#include "benchmarks/support/paarweise.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Keys of the registered settings whose value type is T.
template <class T>
std::vector<std::string> schluessel_vom_typ()
{
    registriere_anwendung_einstellungen();
    std::vector<std::string> schluessel;
    for (const auto& eintrag : CVariableBasis::gib_steuervariablen()) {
        if (dynamic_cast<CVariableSteuer<T>*>(eintrag.second) != nullptr)
            schluessel.push_back(eintrag.first);
    }
    return schluessel;
}

// Every key of value type T read once per batch; the bare map holds what the
// reader gives for each key.
template <class T, class R>
void Einstellung(benchmark::State& state, T, R (*lies)(const std::string&))
{
    const std::vector<std::string> schluessel = schluessel_vom_typ<T>();
    if (schluessel.empty()) {
        state.SkipWithError("no setting of this value type is registered");
        return;
    }
    std::unordered_map<std::string, R> bare_werte;
    for (const std::string& s : schluessel) bare_werte.emplace(s, lies(s));

    state.SetLabel(std::to_string(schluessel.size()) + " keys");
    miss_paarweise(
        state, static_cast<std::int64_t>(schluessel.size()),
        [&] {
            for (const std::string& s : schluessel) {
                R wert = lies(s);
                benchmark::DoNotOptimize(wert);
            }
        },
        [&] {
            for (const std::string& s : schluessel) {
                R wert = bare_werte.find(s)->second;
                benchmark::DoNotOptimize(wert);
            }
        });
}

}  // namespace

BENCHMARK_CAPTURE(Einstellung, ja_nein, EBool{}, &gib_ebool_einstellung)->UseManualTime();
BENCHMARK_CAPTURE(Einstellung, uint, 0u, &gib_uint_einstellung)->UseManualTime();
BENCHMARK_CAPTURE(Einstellung, double, 0.0, &gib_double_einstellung)->UseManualTime();
BENCHMARK_CAPTURE(Einstellung, text, std::string(), &gib_text_einstellung)->UseManualTime();
