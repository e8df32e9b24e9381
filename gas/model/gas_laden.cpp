/*
 * Decides whether a load of gas records may go ahead, checking the thread's connection before the
 * database access.
 */
#include "gas/model/gas_laden.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "sektor/csektorverbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"

CGasDatenbankZugriff* gib_gas_ladezugriff(const CSektorThreadVerbindung& verbindung, KlassenId klasse,
                                          const char* funktion)
{
    // A failed thread connection ends the load before the gas access is even asked for.
    if (!verbindung.gib_fehler().isEmpty()) {
        protokolliere_meldung(E_FATALER_FEHLER, klasse, CQString(funktion), CQString(verbindung.gib_fehler()));
        return nullptr;
    }
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    // A missing access and an unconnected one both end as null, so callers need a single test.
    return db && db->ist_gas_datenbank_verbunden(false) ? db : nullptr;
}
