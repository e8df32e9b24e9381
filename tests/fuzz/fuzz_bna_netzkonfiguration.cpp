// The BNetzA network configuration files "_netze.conf" and "_netze.zelconf":
// either every entry or none.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/bna/cbnanetz.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    QByteArray bytes(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    size_t anzahl[2] = {0, 0};
    bool gelesen[2] = {false, false};
    for (const bool alternativ : {false, true}) {
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::ReadOnly);
        std::vector<BNA_Netzkonfiguration> eintraege;
        QString fehler;
        const bool ok = CBNANetz::lese_konfigurationsdatei(puffer, alternativ, eintraege, fehler);
        if (ok != fehler.isEmpty() || (!ok && !eintraege.empty())) __builtin_trap();
        gelesen[alternativ] = ok;
        anzahl[alternativ] = eintraege.size();
    }
    // The alternative file takes every line of the main form, and more.
    if (gelesen[0] && gelesen[1] && anzahl[1] < anzahl[0]) __builtin_trap();
    return 0;
}
