// The figures of a BNetzA report network file: a malformed file leaves the
// figures untouched, a read one gives finite, non-unset figures.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/bna/cbnanetz.h"

#include <QBuffer>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::ReadOnly);
    CBNANetz netz{std::shared_ptr<CGGDatensatz>()};
    netz.fwert_hoes_2 = 7.0;
    QString fehler;
    const bool gelesen = netz.lese_netzwerte(puffer, fehler);
    if (gelesen != fehler.isEmpty()) __builtin_trap();
    if (!gelesen) {
        if (netz.fkunden != 0 || netz.fwert_ms_1 != 0.0 || netz.fwert_hoes_2 != 7.0 || netz.fgesetzt != 0)
            __builtin_trap();
        return 0;
    }
    const double werte[] = {static_cast<double>(netz.fkunden), netz.fwert_ms_1, netz.fwert_ms_2, netz.fwert_hs_1,
                            netz.fwert_hs_2, netz.fwert_hoes_1, netz.fwert_hoes_2};
    for (int i = 0; i < 7; ++i) {
        if (!std::isfinite(werte[i]) || werte[i] == 99999999.0) __builtin_trap();
        // A figure without value is 0.
        if (!netz.ist_gesetzt(static_cast<CBNANetz::EWert>(CBNANetz::KUNDEN + i)) && werte[i] != 0.0)
            __builtin_trap();
    }
    return 0;
}
