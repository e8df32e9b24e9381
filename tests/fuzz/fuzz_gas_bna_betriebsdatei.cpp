// The gas BNetzA operator file ("GAS_BN_<bnr>.conf") and its stored control
// number as the transfer dialog reads them.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/bna/gasbna_dateien.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "GAS_BN_1.conf");
    const QString wert = lese_gas_bna_betriebsdatei(pfad);
    const QString aus_text =
        lese_gas_bna_betriebstext(QByteArray(reinterpret_cast<const char*>(daten), static_cast<int>(groesse)));
    if (wert != aus_text) __builtin_trap();
    if (wert.contains(QLatin1Char('\n'))) __builtin_trap();
    bool alt = false;
    const CQString nummer = entschluessele_gas_bna_kontrollnummer(wert, &alt);
    if (alt && nummer.isEmpty()) __builtin_trap();
    return 0;
}
