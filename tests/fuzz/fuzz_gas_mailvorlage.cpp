// A gas mail-body template file: read, directives, subject and variables.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/kunden/cgasmailvorlagen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "mailbody_gas.txt"));
    QStringList zeilen;
    if (!lies_gas_mailvorlage(pfad, zeilen)) return 0;
    const FGasVariablenwert wert = [](const QString& v) {
        return v == QLatin1String("$a") ? QStringLiteral("$BETREFF[x]<br>") : gib_gas_variablenwert(nullptr, v);
    };
    (void)erzeuge_gas_mailtext(zeilen, EGasVorlagenart::Stoerungsbericht, wert);
    (void)erzeuge_gas_mailtext(zeilen, EGasVorlagenart::BerichtMitAktionen, wert);
    return 0;
}
