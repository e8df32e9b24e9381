// The district-heating check rules (CFWNetze::importiere_netzregel and
// CFWStoerungen::importiere_regeln): comment lines, "number;text" lines,
// quoted texts, then a look-up in both tables.
#include "tests/fuzz/fuzzhilfe.h"

#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerungen.h"

#include "foundation/core/cfehler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "fernwaerme_regelwerk.inf"));
    (void)lade_fw_pruefregeln(pfad);
    (void)CFWStoerungen::gib_regel(CQString("M01"), true, true);
    (void)CFWNetze::gib_netzregel(1u);
    CFWStoerungen::importiere_regeln(CQString());
    CFWNetze::importiere_netzregel(CQString());
    return 0;
}
