// The electricity sector's older database settings file
// ("einstellungen_db.inf", "key;value" lines) into the "/Database/" settings.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/db/datenbank_allg.h"
#include "zevav/model/registrierung_strom.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    static const bool registriert = (registriere_strom_einstellungen(), true);
    (void)registriert;
    const QString pfad = orvesta_fuzz::schreibe_eingabe(daten, groesse, "einstellungen_db.inf");
    lese_einstellungen_db_inf_datei(pfad);
    return 0;
}
