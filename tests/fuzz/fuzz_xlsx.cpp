// The .xlsx workbook reader (zip parts, shared texts, styles, sheets). The
// .xls path is libfreexl's own reader and is not fuzzed here.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/cqexceldatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    if (groesse < 2 || daten[0] != 'P' || daten[1] != 'K') return 0;
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "eingabe.xlsx");
    std::vector<CQExcelDatei::CBlatt> blaetter;
    QString fehler;
    try {
        if (!CQExcelDatei::lese_mappe(pfad, blaetter, fehler) && fehler.isEmpty()) __builtin_trap();
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    return 0;
}
