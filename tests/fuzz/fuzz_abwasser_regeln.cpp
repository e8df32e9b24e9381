// The fault check rules of the sewage sector (CAWStoerungen::importiere_regeln
// and CAWNetze::importiere_netzregel): comment lines, "number;text" lines,
// quoted texts, then a look-up in both tables.
#include "tests/fuzz/fuzzhilfe.h"

#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerungen.h"

#include "foundation/core/cfehler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "abwasser_regelwerk.inf"));
    try {
        CAWStoerungen::importiere_regeln(pfad);
        CAWNetze::importiere_netzregel(pfad);
    } catch (const CFehlerBasis&) {
        // An unreadable file ends the reading.
    }
    (void)CAWStoerungen::gib_regel(CQString("M01"), true, true);
    (void)CAWNetze::gib_netzregel(1u);
    CAWStoerungen::importiere_regeln(CQString());
    CAWNetze::importiere_netzregel(CQString());
    return 0;
}
