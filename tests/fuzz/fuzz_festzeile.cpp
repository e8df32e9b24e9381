// Fixed-column records (CIOZeile): fields of one or more lines, mandatory
// and optional, trimmed and right-aligned, with and without record marks.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/ciozeile.h"

#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const std::string text(reinterpret_cast<const char*>(daten), groesse);
    for (const bool satzmarken : {false, true}) {
        CIOZeile satz(true);
        new CIOElement(satz, 1, 1, 3, true, true, false);
        new CIOElement(satz, 1, 5, 12, false, false, true, false);
        new CIOElement(satz, 2, 3, 8, false, true, true);
        new CIOElement(satz, -1, 1, 20, false, false, false);
        satz.setze_satzmarken(satzmarken);
        std::istringstream ein(text);
        std::string zeile;
        int zaehler = 0;
        try {
            for (int n = 0; n < 1000 && std::getline(ein, zeile); ++n) {
                if (satz.lese_zeile(zeile, ein, zaehler)) break;
                for (const CIOElement* e : satz.gib_elemente()) {
                    e->gib_string(true, true);
                    e->gib_bool();
                }
            }
        } catch (const CFehlerBasis&) {
            // An input error (a missing mandatory field, a wrong record mark).
        }
        std::ostringstream aus;
        satz.schreibe_zeilen(aus);
    }
    return 0;
}
