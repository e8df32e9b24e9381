// The check rule files of the water sector (network and fault rules, sets A
// and B): comment lines, "number;text" lines, quoted texts, then look-ups.
#include "tests/fuzz/fuzzhilfe.h"

#include "wasser/model/wasser_regeln.h"

#include "foundation/core/cfehler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "dvgw_regelwerk_wasser.inf"));
    try {
        importiere_wasser_netzregeln(pfad, pfad);
        importiere_wasser_stoerregeln(pfad, pfad);
    } catch (const CFehlerBasis&) {
        // An unreadable file ends the reading.
    }
    (void)gib_wasser_netzregel(0, 21);
    (void)gib_wasser_stoerregel(1, CQString("M01"), true, true);
    importiere_wasser_netzregeln(CQString(), CQString());
    return 0;
}
