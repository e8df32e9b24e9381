// The key-figure result file read back (".zuv.txt") under a fixed rule set,
// and the same bytes read as a rule file ("zuvkenn.inf"). Malformed lines
// are refused with a message; nothing may crash, every row has one value
// and one mark per shown column, and no value is infinite or NaN.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/evaluations/causwertzuvkenn.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    QStringList meldungen;
    static const CAuswertZuvkenn::SRegeln regeln = [] {
        QStringList m;
        return CAuswertZuvkenn::lies_regeltext(QStringLiteral("4;a;i;0;0;Vier;v\n8;a;d;6;1;Acht;a\n10;a;p;1;2;Zehn;z\n"
                                                              "12;a;t;0;0;Text;t\n37;a;i;0;6;Anzahl;n\n"),
                                               m);
    }();
    const QVector<int> spalten{8, 10, 12, 37, 4, 0, 99};
    CAuswertungen::ErgebnisMap erg;
    CAuswertungen::FarbMap farb;
    const int gelesen = CAuswertZuvkenn::lies_ergebnistext(text, regeln, spalten, erg, farb, meldungen);
    if (gelesen != static_cast<int>(erg.size()) || erg.size() != farb.size()) __builtin_trap();
    for (const auto& [k, werte] : erg) {
        if (werte.size() != static_cast<size_t>(spalten.size())) __builtin_trap();
        for (double w : werte)
            if (!std::isfinite(w)) __builtin_trap();
    }
    const CAuswertZuvkenn::SRegeln eigene = CAuswertZuvkenn::lies_regeltext(text, meldungen);
    if (eigene.spalten.size() != eigene.regeln.size()) __builtin_trap();
    return 0;
}
