// CIOZeileExcel: one line of a semicolon-separated text table (quoted
// elements, trimming, column table, split at a separator text) and the
// typed element reads.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/ciozeileexcel.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const std::string zeile(reinterpret_cast<const char*>(daten), groesse);
    try {
        CIOZeileExcel z;
        for (const bool trimmen : {false, true}) {
            z.lese_zeile(zeile, trimmen);
            const int anzahl = z.gib_anzahl();
            for (int i = 0; i <= anzahl; ++i) {
                const unsigned index = static_cast<unsigned>(i);
                std::string text;
                int ganz = 0;
                double zahl = 0;
                bool ja = false;
                EBool wert = E_NICHT_GESETZT;
                z.gib_element(index, false);
                z.gib_element(index, text, false);
                z.gib_element(index, ganz, false);
                z.gib_element(index, zahl, false);
                z.gib_element(index, ja, false);
                z.gib_element(index, wert, false);
            }
            z.gib_text();
        }
        CIOZeileExcel spalten;
        for (int k = 0; k < 4; ++k) spalten.gib_spalten()[k * 2];
        spalten.lese_spalten(zeile);
        // The first byte as separator text (two bytes when it is a digit).
        const std::string trenner = zeile.empty() ? std::string(";") : zeile.substr(0, isdigit(zeile[0]) ? 2 : 1);
        CIOZeileExcel teile;
        const int n = teile.zerlege(zeile, trenner);
        for (int i = 0; i <= n; ++i) teile.gib_ende(static_cast<unsigned>(i));
    } catch (const CFehlerBasis&) {
        // An input error of a conversion.
    }
    return 0;
}
