// The network rule files (importiere_netzregel): the input is read as the
// A and the B file of the standard rule set.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "zevav/model/netzregeln.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "vdn_regelwerk_netzdaten_a.inf"));
    try {
        importiere_netzregel(pfad, pfad, false);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    ist_netzregel_vorhanden(0, CQString("Stat10"));
    loesche_netzregeln();
    return 0;
}
