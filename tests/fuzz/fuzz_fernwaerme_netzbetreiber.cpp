// The district-heating operator file: any input reads, and every number in
// the table is a fixed point of the normalisation.
#include "tests/fuzz/fuzzhilfe.h"

#include "fernwaerme/model/fw_netzbetreiber.h"
#include "sektor/sektor_betreibernummer.h"

#include "foundation/core/cfehler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "fernwaermenetzbetreiber.inf"));
    try {
        lies_fw_netzbetreiberdatei(pfad);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    for (const auto& eintrag : gib_fw_netzbetreiberliste()) {
        if (normiere_sektor_betreibernummer(CQString(eintrag.first)) != eintrag.first)
            __builtin_trap();
        if (gib_fw_netzbetreibername(CQString(eintrag.first)) != eintrag.second)
            __builtin_trap();
    }
    leere_fw_netzbetreiberliste();
    return 0;
}
