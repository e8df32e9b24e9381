// CQIOZeileExcel: one line of a delimited text file with Qt-string
// elements, under each of the separators the readers use.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cqiozeileexcel.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const CQString zeile(QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<int>(groesse)));
    for (const char trenner : {';', ',', '\t', '|'}) {
        CQIOZeileExcel::setze_trennzeichen(trenner);
        for (const bool trimmen : {false, true}) {
            try {
                CQIOZeileExcel z;
                z.lese_zeile(zeile, trimmen);
                for (int i = 0; i < z.gib_anzahl(); ++i) z.gib_element(static_cast<unsigned>(i));
                // The writer over what was read.
                std::ostringstream aus;
                z.schreibe(aus);
            } catch (const CFehlerBasis&) {
                // An input error.
            }
        }
    }
    CQIOZeileExcel::setze_trennzeichen(';');
    return 0;
}
