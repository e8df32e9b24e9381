/*
 * Sets up the shared CGasAuswertOrtsliste for the kind kunde; the constructor passes that value
 * and the class name, nothing more.
 */
#include "gas/evaluations/cgasauswertstoelistekunde.h"

ORV_KLASSE_DEF_NAME(CGasAuswertStoelisteKunde, CGasAuswertOrtsliste, "Orvesta.CGasAuswertStoelisteKunde")

CGasAuswertStoelisteKunde::CGasAuswertStoelisteKunde(QObject* parent, const CQString& name)
    : CGasAuswertOrtsliste(parent, name, EGasOrtsliste::kunde, "CGasAuswertStoelisteKunde")
{
}

CGasAuswertStoelisteKunde::~CGasAuswertStoelisteKunde() = default;
