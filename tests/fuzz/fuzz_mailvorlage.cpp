// The mail body template of the fault report: directives, subject marker
// and entities of any text. The subject is one line and only comes from a
// marker.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/evaluations/cixmlbericht.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    QString betreff;
    const QString mail = CIXmlBericht::erzeuge_mailtext(nullptr, text.split(QLatin1Char('\n')), betreff);
    if (betreff.contains(QLatin1Char('\n'))) __builtin_trap();
    if (!betreff.isEmpty() && !text.contains(QLatin1String("$BETREFF["))) __builtin_trap();
    if (!mail.isEmpty() && !mail.endsWith(QLatin1Char('\n')) && !text.contains(QLatin1String("<br>")) &&
        !text.contains(QLatin1String("$BETREFF[")))
        __builtin_trap();
    return 0;
}
