/*
 * Ties the shared event table run to the installation kind; the base class receives the kind and
 * translation context.
 */
#include "gas/evaluations/cgasauswerterg_gta.h"

ORV_KLASSE_DEF_NAME(CGasAuswertErg_GTA, CGasAuswertErgBasis, "Orvesta.CGasAuswertErg_GTA")

CGasAuswertErg_GTA::CGasAuswertErg_GTA(QObject* parent, const CQString& name)
    : CGasAuswertErgBasis(parent, name, EGasEreignistabelle::anlage, "CGasAuswertErg_GTA")
{
}

CGasAuswertErg_GTA::~CGasAuswertErg_GTA() = default;
