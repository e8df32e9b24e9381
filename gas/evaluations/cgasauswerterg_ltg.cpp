/*
 * Ties the shared event table run to the line kind; the base class receives the kind and
 * translation context.
 */
#include "gas/evaluations/cgasauswerterg_ltg.h"

ORV_KLASSE_DEF_NAME(CGasAuswertErg_LTG, CGasAuswertErgBasis, "Orvesta.CGasAuswertErg_LTG")

CGasAuswertErg_LTG::CGasAuswertErg_LTG(QObject* parent, const CQString& name)
    : CGasAuswertErgBasis(parent, name, EGasEreignistabelle::leitung, "CGasAuswertErg_LTG")
{
}

CGasAuswertErg_LTG::~CGasAuswertErg_LTG() = default;
