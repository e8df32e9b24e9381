// The sewage statistics file ("abwasser_statistik.inf"): sections, group and
// data lines, capture-mode flags and references, read as catalogues of
// several modes and resolved.
#include "tests/fuzz/fuzzhilfe.h"

#include "abwasser/model/cawinfobasis.h"
#include "foundation/core/cfehler.h"

#include <memory>
#include <sstream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "abwasser_statistik.inf"));
    CAWInfoBasis::setze_katalogdatei(pfad);
    CAWInfoBasis::setze_aw_erfassungsmodus(groesse > 0 ? daten[0] % 4 : 1u);
    const size_t vorher = CAWInfoBasis::gib_kataloge().size();
    {
        std::vector<std::unique_ptr<CAWInfoBasis>> kataloge;
        for (const char* name : {"Haupt", "Haupt_A", "Haupt_B", "Meldungsinhalt", "Teil"})
            kataloge.push_back(std::make_unique<CAWInfoBasis>(CQString(name)));
        try {
            lese_alle_infobasen();
        } catch (const CFehlerBasis&) {
            // An unreadable file ends the reading.
        }
        for (const auto& k : kataloge) {
            std::ostringstream os;
            k->ausgabe(os);
            (void)k->gib_liste_text2(true);
        }
    }
    // Catalogues created by references go with the input.
    while (CAWInfoBasis::gib_kataloge().size() > vorher) delete CAWInfoBasis::gib_kataloge().back();
    return 0;
}
