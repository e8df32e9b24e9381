// The water operator file: any input reads, every key is a fixed point of
// the normalisation and the look-ups answer what the tables hold.
#include "tests/fuzz/fuzzhilfe.h"

#include "wasser/model/wasser_netzbetreiber.h"

#include "foundation/core/cfehler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "wassernetzbetreiber.inf"));
    try {
        lies_wasser_netzbetreiberdatei(pfad);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    if (gib_wasser_netzbetreiber_namen().size() != gib_wasser_netzbetreiber_daten().size()) __builtin_trap();
    for (const auto& eintrag : gib_wasser_netzbetreiber_daten()) {
        if (normiere_wasser_netzbetreibernummer(eintrag.first) != eintrag.first) __builtin_trap();
        if (eintrag.second.nummer != eintrag.first) __builtin_trap();
        if (gib_wasser_netzbetreibername(eintrag.first) != eintrag.second.name) __builtin_trap();
        if (gib_wasser_fax_dvgw(eintrag.first) != eintrag.second.fax_dvgw) __builtin_trap();
    }
    leere_wasser_netzbetreiber();
    return 0;
}
