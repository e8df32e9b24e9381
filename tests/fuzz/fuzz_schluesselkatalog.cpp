// Key catalogue files of the asset screens ("schaden_mengengeruest.inf",
// "asset_simulation.inf"): sections, grouping lines and flag columns.
#include "tests/fuzz/fuzzhilfe.h"

#include "evaluations/cdyninfobasis.h"

#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "katalog.inf");
    CDynInfoBasisListe registry;
    std::vector<std::unique_ptr<CDynInfoBasis>> kataloge;
    for (const auto& [name, position] : {std::pair<const char*, int>{"A", 0}, {"A", 2}, {"B", 1}, {"", 0}})
        kataloge.push_back(std::make_unique<CDynInfoBasis>(&registry, CQString(name), position));
    lade_katalogdatei(&registry, CQString(pfad));
    for (const auto& k : kataloge) {
        // Every entry answers its own look-ups, and every group its children.
        for (const CInfoEintrag& e : k->gib_eintraege()) {
            if (!k->existiert_code(e.fcode, false)) __builtin_trap();
            k->gib_kinder_langtext(e.fcode);
        }
        const CDynInfoBasis kopie(k.get(), CQString("Kopie"));
        if (kopie.gib_eintraege().size() != k->gib_alle_langtext(false).size()) __builtin_trap();
    }
    return 0;
}
