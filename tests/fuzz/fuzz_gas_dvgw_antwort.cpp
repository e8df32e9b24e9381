// The DVGW portal's SOAP reply: the verdict of its return value.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/dvgw/gasdvgw_antwort.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    CQString text;
    (void)werte_dvgw_antwort_aus(inhalt, text);
    return 0;
}
