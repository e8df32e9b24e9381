// The database settings file "einstellungen_db.inf" (key = value lines).
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/sessionvars.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "einstellungen_db.inf");
    lese_einstellungen_db(pfad);
    return 0;
}
