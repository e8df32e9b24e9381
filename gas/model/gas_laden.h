// What every load of gas records from the database first asks: the access
// to use on the calling thread.
#pragma once

#include "foundation/core/cbasis.h"

class CGasDatenbankZugriff;
class CSektorThreadVerbindung;

// Null when there is nothing to load: the thread's own connection could not
// be opened (its error is logged for klasse and funktion) or the gas
// database is not connected (no message).
CGasDatenbankZugriff* gib_gas_ladezugriff(const CSektorThreadVerbindung& verbindung, KlassenId klasse,
                                          const char* funktion);
