/*
 * Registers evaluation number 49 as a thin subclass of the office evaluation; its only own
 * contribution is the true passed to the base constructor.
 */
#include "zevav/evaluations/causwertdisqualkreis_oskilnetz.h"

#include "zevav/evaluations/auswertung_fabrik.h"

ORV_KLASSE_DEF_NAME(CAuswertDisqualKreis_OskilNetz, CAuswertDisqualAmt_OskilNetz, "CAuswertDisqualKreis_OskilNetz")

ORV_AUSWERTUNG_REGISTRIEREN(49, CAuswertDisqualKreis_OskilNetz)

CAuswertDisqualKreis_OskilNetz::CAuswertDisqualKreis_OskilNetz(QObject* parent, const CQString& name)
    : CAuswertDisqualAmt_OskilNetz(parent, name, true)
{
}

CAuswertDisqualKreis_OskilNetz::~CAuswertDisqualKreis_OskilNetz() = default;
