// Translation files (".itr"): msgid/msgstr pairs with continuation lines and
// backslash escapes, read into a translation table of their own.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "eingabe.itr");
    CI18n tabelle;
    try {
        tabelle.importiere_uebersetzungen(pfad.toStdString());
        tabelle.gib_uebersetzung("Hallo");
    } catch (const CFehlerBasis&) {
        // An input error (an unknown escape) ends the reading.
    }
    return 0;
}
