// The manufacturer file of damage recording: header of column suffixes,
// then one manufacturer per line with its "1" marks.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "zevav/app/dbseite_skripte.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    std::vector<std::pair<int, CQString>> zeilen;
    int nummer = 0;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) zeilen.emplace_back(++nummer, CQString(zeile));
    try {
        QStringList warnungen;
        const auto marken = dbseite::lies_herstellerzeilen(zeilen, &warnungen);
        for (const auto& m : marken)
            if (!m.spalte.startsWith(QLatin1String("e_d_herst_b_"))) __builtin_trap();
    } catch (const CFehlerBasis&) {
        // An input error.
    }
    return 0;
}
