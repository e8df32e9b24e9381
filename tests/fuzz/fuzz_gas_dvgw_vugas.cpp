// The VuGas answers: the packet count read from them and the cuts that put
// the net data and packet answers into the result file.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/bna/gasbna_antwort.h"
#include "gas/dvgw/cdvgwbnasoap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QByteArray eingabe(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));

    bool ok = false;
    QString(gib_antwortwert(eingabe, CQString("AnzahlUnterbrechungen"))).trimmed().toInt(&ok);
    const QByteArray beginn = "<BeginnTransaktion><bNR>1</bNR></BeginnTransaktion>";
    const QByteArray netz = fuege_beginn_ein(eingabe, beginn);
    // The kept block goes in once per response start tag of the answer.
    const int anfang = QString::fromUtf8(eingabe).toUtf8().count("<ns1:RueckgabeNetzdatenResponse>");
    if (netz.count(beginn) < anfang) __builtin_trap();
    schneide_unterbrechungsantwort(eingabe);
    ergaenze_beginn(beginn, CQString(QString::fromUtf8(eingabe.left(64))), QStringLiteral("01.01.24 10:00"));
    return 0;
}
