/*
 * Ties the shared event table run to the customer kind, giving the base kind and translation
 * context.
 */
#include "gas/evaluations/cgasauswerterg_ku.h"

ORV_KLASSE_DEF_NAME(CGasAuswertErg_KU, CGasAuswertErgBasis, "Orvesta.CGasAuswertErg_KU")

CGasAuswertErg_KU::CGasAuswertErg_KU(QObject* parent, const CQString& name)
    : CGasAuswertErgBasis(parent, name, EGasEreignistabelle::kunde, "CGasAuswertErg_KU")
{
}

CGasAuswertErg_KU::~CGasAuswertErg_KU() = default;
