/*
 * Sets up the shared CGasAuswertOrtsliste for the kind anlage by passing that value and the class
 * name; no logic is added.
 */
#include "gas/evaluations/cgasauswertstoelisteanlage.h"

ORV_KLASSE_DEF_NAME(CGasAuswertStoelisteAnlage, CGasAuswertOrtsliste, "Orvesta.CGasAuswertStoelisteAnlage")

CGasAuswertStoelisteAnlage::CGasAuswertStoelisteAnlage(QObject* parent, const CQString& name)
    : CGasAuswertOrtsliste(parent, name, EGasOrtsliste::anlage, "CGasAuswertStoelisteAnlage")
{
}

CGasAuswertStoelisteAnlage::~CGasAuswertStoelisteAnlage() = default;
