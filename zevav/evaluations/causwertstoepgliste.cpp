/*
 * Makes evaluation 50 available as a class that passes its method number to the municipality fault
 * list's constructor and adds no behaviour.
 */
#include "zevav/evaluations/causwertstoepgliste.h"

#include "zevav/evaluations/auswertung_fabrik.h"

ORV_KLASSE_DEF(CAuswertStoePGliste, CAuswertStoeGemeindeliste)

ORV_AUSWERTUNG_REGISTRIEREN(50, CAuswertStoePGliste)

CAuswertStoePGliste::CAuswertStoePGliste(QObject* parent, const CQString& name)
    : CAuswertStoeGemeindeliste(parent, name, METHODE)
{
}

CAuswertStoePGliste::~CAuswertStoePGliste() = default;
