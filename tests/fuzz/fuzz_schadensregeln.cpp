// The rule file of the damage checks (CSchaeden::importiere_regeln): the
// input is the file in the working folder, where the support-file search
// looks first; a rule of each check is looked up afterwards.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/model/cschaden.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    orvesta_fuzz::schreibe_eingabe(daten, groesse, "schadenserfassung_regelwerk.inf");
    CSchaeden::importiere_regeln(nullptr);
    CSchaeden::gib_regel(CQString("SF153"), true, true);
    CSchaeden::gib_regel(CQString("SW001"), false, false);
    setze_regelwerk_schadenerfassung({});
    return 0;
}
