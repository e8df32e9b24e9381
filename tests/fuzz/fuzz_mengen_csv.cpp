// The line rules of the quantity CSV import: year header, data lines,
// object numbers and the values of the data columns, over every line of
// the input as the import reads them.
#include "tests/fuzz/fuzzhilfe.h"

#include "asset/mengen_csv.h"
#include "foundation/core/cfehler.h"

#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    const CFeldtrennerWechsel trenner(';');
    std::vector<uint32_t> jahre;
    try {
        for (const QString& zeile : text.split(QLatin1Char('\n'))) {
            CQIOZeileExcel felder;
            felder.lese_zeile(CQString(zeile), true);
            if (jahre.empty()) {
                jahre = lies_mengen_jahreskopf(felder);
                continue;
            }
            SMengenDatenzeile d;
            if (lies_mengen_datenzeile(felder, d) != EMengenZeile::ok) continue;
            gib_mengen_zuordnung(d.objektnummer, d.beschreibung);
            for (size_t j = 0; j < jahre.size() && static_cast<int>(4 + j) < felder.gib_anzahl(); ++j)
                lies_mengen_wert(felder.gib_element(static_cast<unsigned>(4 + j)));
        }
    } catch (const CFehlerBasis&) {
        // An input error.
    }
    return 0;
}
