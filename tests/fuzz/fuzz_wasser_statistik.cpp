// The water statistics file ("wasser_statistik.inf"): sections, heading and
// entry lines, variant flags and references, read as catalogues with and
// without variant and resolved.
#include "tests/fuzz/fuzzhilfe.h"

#include "wasser/model/cwasserinfobasis.h"
#include "foundation/core/cfehler.h"

#include <memory>
#include <sstream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "wasser_statistik.inf"));
    CWasserInfoBasis::setze_katalogdatei(pfad);
    const size_t vorher = CWasserInfoBasis::gib_kataloge().size();
    {
        std::vector<std::unique_ptr<CWasserInfoBasis>> kataloge;
        for (const char* name : {"Schadensort", "Schadensort_A", "Schadensort_B", "Druckstufe", "Teil"})
            kataloge.push_back(std::make_unique<CWasserInfoBasis>(CQString(name)));
        try {
            CWasserInfoBasis::lese_alle_gruppen();
        } catch (const CFehlerBasis&) {
            // An unreadable file ends the reading.
        }
        for (const auto& k : kataloge) {
            std::ostringstream os;
            k->ausgabe(os);
            (void)k->gib_liste2(true);
            (void)k->gib_liste_zu_vater(CQString("#0"));
        }
    }
    // Catalogues created by references go with the input.
    while (CWasserInfoBasis::gib_kataloge().size() > vorher) delete CWasserInfoBasis::gib_kataloge().back();
    return 0;
}
