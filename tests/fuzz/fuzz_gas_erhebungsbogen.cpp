// The gas survey workbook import over a workbook file (.xls when the bytes
// begin with the compound-file signature, else .xlsx): the whole import
// without database (it ends at the net), then every interruption row read
// into a fault of a net in memory.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/bna/cgaserhebungsbogen_import.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/cqexcel.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    static const unsigned char ole[] = {0xD0, 0xCF, 0x11, 0xE0};
    const bool xls = groesse >= 4 && std::memcmp(daten, ole, 4) == 0;
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, xls ? "bogen.xls" : "bogen.xlsx");
    try {
        (void)importiere_gas_erhebungsbogen_datei(pfad, QStringLiteral("Grunddaten"), CZeitVDN(1, 1, 2025, 0, 0, 0, 0));
        CGasNetz* netz = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("0815"), CQString("BNetzA"), 2024));
        CQExcel excel(false, false, false);
        if (excel.oeffne_mappe(CQString(pfad), CQString()) &&
            excel.setze_blatt(CQString(QStringLiteral("Versorgungsunterbrechungen")))) {
            CGasErhebungsExcelZellen zellen(excel);
            for (int r = 4; r < 100000; ++r) {
                auto s = lies_gas_erhebungszeile(zellen, r, *netz, 2024, QStringLiteral("0815"));
                if (!s && r > 4) break;
                if (s && s->gib_versorgungsstufen().size() != 1) __builtin_trap();
            }
        }
        excel.schliessen(true, true);
    } catch (const CFehlerBasis&) {
        // A refused value ends the run as a program exception.
    }
    CGasStoerung::loesche_alle_stoerungen();
    CGasNetze::loesche_alle();
    return 0;
}
