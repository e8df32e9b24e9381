// Binary stream reads of texts and numbers (CInStreamF). The first byte
// gives the number n of read codes (at most 32), the next n bytes the codes
// (repeated until the end of the file), the rest is the file. A code with
// bit 7 set opens the file in text mode.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cinstream.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    if (groesse == 0) return 0;
    const size_t n = std::min<size_t>(daten[0] % 33, groesse - 1);
    const uint8_t* codes = daten + 1;
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten + 1 + n, groesse - 1 - n, "eingabe.bin");
    const bool text = n > 0 && (codes[0] & 0x80) != 0;
    CInStreamF strom(pfad.toStdString(), !text);
    if (!strom.ist_offen()) __builtin_trap();
    for (size_t schritt = 0; schritt < 4096 && !strom.ist_dateiende(); ++schritt) {
        const int code = n == 0 ? 3 : codes[schritt % n] & 0x0f;
        try {
            switch (code) {
            case 0: strom.lese_int(); break;
            case 1: strom.lese_unsigned(); break;
            case 2: strom.lese_bool(); break;
            case 3: { std::string t; strom >> t; break; }
            case 4: { EBool b = E_NICHT_GESETZT; strom >> b; break; }
            case 5: { float f = 0; strom >> f; break; }
            case 6: { double d = 0; strom >> d; break; }
            case 7: { unsigned long u = 0; strom >> u; break; }
            case 8: { long l = 0; strom >> l; break; }
            case 9: { bool b = false; strom >> b; break; }
            case 10: { unsigned int u = 0; strom >> u; break; }
            default: { std::string zeile; strom.lese_zeile(zeile); break; }
            }
        } catch (const CFehlerBasis&) {
            // An input error ends the reading.
            break;
        }
    }
    return 0;
}
