// The gas code catalogue file ("gas_statistik.inf"): sections, group and
// entry lines, capture-mode flags and include references, read as one
// catalogue of each scheme and expanded.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "gas/model/cgasinfobasis.h"

#include <memory>
#include <sstream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "gas_statistik.inf"));
    CGasInfoBasis::setze_katalogdatei(pfad);
    const size_t vorher = CGasInfoBasis::gib_kataloge().size();
    {
        std::vector<std::unique_ptr<CGasInfoBasis>> kataloge;
        for (const char* name : {"Druckstufe", "Druckstufe_A", "Druckstufe_B", "Material"})
            kataloge.push_back(std::make_unique<CGasInfoBasis>(CQString(name)));
        try {
            CGasInfoBasis::lese_alle_kataloge();
        } catch (const CFehlerBasis&) {
            // An unreadable file ends the reading.
        }
        for (const auto& k : kataloge) {
            std::ostringstream os;
            k->ausgabe(os);
            (void)k->gib_eintraege2(true);
        }
    }
    // Catalogues created by include references go with the input.
    while (CGasInfoBasis::gib_kataloge().size() > vorher) delete CGasInfoBasis::gib_kataloge().back();
    return 0;
}
