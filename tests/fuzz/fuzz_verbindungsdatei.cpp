// The connection files of the outside databases ("MAXIMO.inf",
// "vu_stationen.inf"): "key;value" lines.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/io/cqiozeileexcel.h"
#include "zevav/db/fremddatenbanken.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "MAXIMO.inf");
    size_t zeichen = 0;
    // The lambda reads each element of a line by an index below gib_anzahl and adds up the
    // lengths: elements "ab" and "c" add 3. The sum itself is not checked.
    lese_verbindungsdatei(pfad, [&zeichen](const CQIOZeileExcel& zeile) {
        for (int i = 0; i < zeile.gib_anzahl(); ++i) zeichen += zeile.gib_element(static_cast<unsigned>(i)).size();
    });
    (void)zeichen;
    return 0;
}
