// Control file import: the text of a control file into the registered
// control variables (keys with a type mark create variables).
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/steuerdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "eingabe.ctl");
    try {
        importiere_steuervariablen(pfad.toStdString(), 0);
    } catch (const CFehlerBasis&) {
        // An input error ends the import.
    }
    return 0;
}
