// SOAP answers of the DVGW web service: envelope, faults with details and
// nested return values, as the transport reads them.
#include "tests/fuzz/fuzzhilfe.h"

#include "evaluations/transfer/qtsoap.h"

namespace {

int zaehle(const QtSoapType& wert)
{
    int anzahl = 1;
    for (int i = 0; i < wert.count(); ++i) anzahl += zaehle(wert[i]);
    return anzahl;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QByteArray eingabe(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    const QtSoapMessage antwort = lies_soap_antwort(eingabe);
    // The raw bytes stay as they came; a fault always has its text value.
    if (antwort.gib_rohdaten() != eingabe) __builtin_trap();
    if (antwort.isFault() && antwort.faultString().type() != QtSoapType::String) __builtin_trap();
    if (!antwort.isFault() && !antwort.method_antwort().isValid()) __builtin_trap();
    zaehle(antwort.returnValue());
    zaehle(antwort.faultDetail());
    return 0;
}
