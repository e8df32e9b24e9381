/*
 * Binds evaluation number 47 to the municipality evaluation by passing true to its protected path,
 * which selects the Oskil columns, list and total form.
 */
#include "zevav/evaluations/causwertdisqualgemeinde_oskilnetz.h"

#include "zevav/evaluations/auswertung_fabrik.h"

ORV_KLASSE_DEF(CAuswertDisqualGemeinde_OskilNetz, CAuswertDisqualGemeinde)

ORV_AUSWERTUNG_REGISTRIEREN(47, CAuswertDisqualGemeinde_OskilNetz)

CAuswertDisqualGemeinde_OskilNetz::CAuswertDisqualGemeinde_OskilNetz(QObject* parent, const CQString& name)
    : CAuswertDisqualGemeinde(parent, name, true)
{
}

CAuswertDisqualGemeinde_OskilNetz::~CAuswertDisqualGemeinde_OskilNetz() = default;
