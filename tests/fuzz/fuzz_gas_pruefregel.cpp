// The fault rule file (CGasStoerungen::importiere_regeln) and the entries
// the gas checks build from its texts: every code read, its entry with the
// placeholders filled from values that themselves look like placeholders.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/plausi/plausi_hilfen.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "pruefregeln.inf");
    try {
        CGasStoerungen::importiere_regeln(pfad, QString());
    } catch (const CFehlerBasis&) {
        // An unreadable file ends the reading.
    }
    const QStringList werte = {QStringLiteral("%2"), QStringLiteral("%1%3"), QStringLiteral("x")};
    for (const auto& [code, text] : CGasStoerungen::gib_regeln_a()) {
        const CQString eintrag = gas_plausi::stoerungsregel(gas_plausi::katalog_a, CQString(code), werte);
        if (!eintrag.startsWith(code)) __builtin_trap();
        (void)gas_plausi::fuelle_platzhalter(text, werte);
    }
    CGasStoerungen::importiere_regeln(QString(), QString());
    return 0;
}
