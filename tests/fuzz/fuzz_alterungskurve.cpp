// The curve import of the ageing model editor over any text.
#include "tests/fuzz/fuzzhilfe.h"

#include "asset/alterungskurven_csv.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::ReadOnly | QIODevice::Text);
    const CKurvenImport ergebnis = lese_alterungskurve(puffer);
    if (ergebnis.zeilen.size() > static_cast<size_t>(kMaxKurvenpunkte)) __builtin_trap();
    return 0;
}
