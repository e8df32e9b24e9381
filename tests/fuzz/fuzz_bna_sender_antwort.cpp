// The upload tool's reply reader and the removal of the SOAP envelope over
// any reply of the service.
#include "tests/fuzz/fuzzhilfe.h"

#include "tools/bna_sender/structureparser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QByteArray eingabe(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    StructureParser parser;
    const bool gelesen = lies_bna_antwort(eingabe, parser);
    // Nothing is ever recorded from a reply that is not read.
    if (!gelesen && !(parser.gib_status_ws().isEmpty() && parser.gib_meldungs_code().isEmpty() &&
                      parser.gib_meldung().isEmpty() && parser.gib_transaktionsnummer().isEmpty() &&
                      parser.gib_faultstring().isEmpty()))
        __builtin_trap();
    QByteArray ohne = eingabe;
    entferne_soap_huelle(ohne, QStringLiteral("www.bundesnetzagentur.de"));
    // Only "><" grows, by one line end each.
    if (ohne.size() > eingabe.size() + eingabe.count("><")) __builtin_trap();
    return 0;
}
