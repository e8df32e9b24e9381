// A gas mail-body template file: read, directives, subject and variables.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/kunden/cgasmailvorlagen.h"
#include "gas/model/cgasstoerung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "mailbody_gas.txt"));
    QStringList zeilen;
    if (!lies_gas_mailvorlage(pfad, zeilen)) return 0;
    // A fault with a damage location and a stage reaches the code and
    // column values as well.
    static CGasStoerung* stoerung = [] {
        auto* s = new CGasStoerung();
        s->neuer_schaden(true);
        s->neue_versorgungsstufe(true);
        return s;
    }();
    const FGasVariablenwert wert = [](const QString& v) {
        if (v == QLatin1String("$a")) return QStringLiteral("$BETREFF[x]<br>");
        return gib_gas_variablenwert(v.size() % 2 ? stoerung : nullptr, v);
    };
    (void)erzeuge_gas_mailtext(zeilen, EGasVorlagenart::Stoerungsbericht, wert);
    (void)erzeuge_gas_mailtext(zeilen, EGasVorlagenart::BerichtMitAktionen, wert);
    return 0;
}
