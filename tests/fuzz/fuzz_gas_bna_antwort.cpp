// The gas BNetzA answers: the reply handler over any document, and a SOAP
// answer's values and verdict.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/bna/gasbna_antwort.h"
#include "gas/bna/gasbnastructureparser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QByteArray eingabe(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));

    GasBNAStructureParser parser;
    if (!parser.lese(eingabe) && (!parser.gib_funktion().isEmpty() || !parser.gib_pdf_ergebnis().isEmpty()))
        __builtin_trap();

    gib_trans_nr(eingabe);
    gib_antwortwert(eingabe, CQString("AnzahlUnterbrechungen"));
    bool akzeptiert = false;
    const CQString text = gib_ablehnungstext(eingabe, &akzeptiert);
    if (akzeptiert != text.isEmpty()) __builtin_trap();
    if (!akzeptiert && !QString(text).endsWith(QStringLiteral("NICHT akzeptiert!!\n"))) __builtin_trap();
    return 0;
}
