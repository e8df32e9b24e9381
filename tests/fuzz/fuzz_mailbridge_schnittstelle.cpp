// The mailer's interface file as MailBridge reads it.
#include "tests/fuzz/fuzzhilfe.h"

#include "tools/mailbridge/schnittstellendatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "eingabe.mapi.txt");
    SSchnittstelle s;
    if (lese_schnittstellendatei(pfad, s) != ESchnittstelle::gelesen) return 0;
    const CMailAuftrag& a = s.fauftrag;
    // No list holds more entries than the file has lines.
    const qsizetype zeilen = qsizetype(groesse) + 1;
    for (const QStringList* liste : {&a.fto, &a.fcc, &a.fbcc, &a.fanlagen, &a.ftitel})
        if (liste->size() > zeilen) __builtin_trap();
    for (const QString& pfad_ : a.fanlagen)
        if (pfad_.contains(QLatin1Char('/'))) __builtin_trap();
    if (!a.ftext.isEmpty() && !a.ftext.endsWith(QStringLiteral("\r\n"))) __builtin_trap();
    if (gib_protokollzeilen(pfad, s).size() != 9) __builtin_trap();
    return 0;
}
