// The rule-text file of the odorisation records (COdorierungen::
// importiere_netzregel): comment lines, "number;text" lines, then a look-up.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "gas/model/codorierungen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "odorregeln.inf"));
    try {
        COdorierungen::importiere_netzregel(pfad);
    } catch (const CFehlerBasis&) {
        // An unreadable file ends the reading.
    }
    (void)COdorierungen::gib_regel(12u);
    COdorierungen::importiere_netzregel(CQString());
    return 0;
}
