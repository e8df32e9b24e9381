// The BNetzA additional-data file as the editor and the transfer read it,
// with the check whether writing may replace it.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "zevav/model/bna_zusatzdaten.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString pfad(orvesta_fuzz::schreibe_eingabe(daten, groesse, "eingabe_zusatz.xml"));
    try {
        const CBNAZusatzdaten zusatz;
        CQString fehler;
        const CBNAZusatzSatz satz = zusatz.lese_BNADatei(pfad, fehler);
        if (!satz.Zusatzkommentar.isEmpty()) __builtin_trap();
        CQString grund;
        const bool ersetzbar = CBNAZusatzdaten::darf_ersetzen(pfad, grund);
        if (ersetzbar != grund.isEmpty()) __builtin_trap();
        // A complete file's record is written and read back unchanged.
        if (fehler.isEmpty()) {
            const CQString kopie(pfad + QStringLiteral(".kopie"));
            if (!zusatz.schreibe_BNADatei(kopie, satz)) __builtin_trap();
            const CBNAZusatzSatz wieder = zusatz.lese_BNADatei(kopie, fehler);
            if (wieder.Betriebsnummer != satz.Betriebsnummer || wieder.Kontrollnummer != satz.Kontrollnummer ||
                wieder.Kommentar != satz.Kommentar || wieder.Massnahmen != satz.Massnahmen ||
                CBNAZusatzdaten::formatiere_nichtverfuegbarkeit(wieder.Nichtverfuegbarkeit) !=
                    CBNAZusatzdaten::formatiere_nichtverfuegbarkeit(satz.Nichtverfuegbarkeit))
                __builtin_trap();
        }
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    return 0;
}
