// The gas BNetzA net list file ("..._netze.conf") as the net set reads it.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/bna/cgasbnanetz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "GAS_2023_B_1_netze.conf");
    const auto liste = lese_gas_bna_netzlistendatei(pfad);
    // Every pair comes from one line; there are never more pairs than lines.
    const int zeilen = QByteArray(reinterpret_cast<const char*>(daten), static_cast<int>(groesse)).count('\n') + 1;
    if (liste.size() > zeilen) __builtin_trap();
    for (const auto& paar : liste)
        if (paar.first.contains(QLatin1Char('\n')) || paar.second.contains(QLatin1Char('\n'))) __builtin_trap();
    return 0;
}
