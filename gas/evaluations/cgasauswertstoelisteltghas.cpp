#include "gas/evaluations/cgasauswertstoelisteltghas.h"

ORV_KLASSE_DEF_NAME(CGasAuswertStoelisteLTGHAS, CGasAuswertOrtsliste, "Orvesta.CGasAuswertStoelisteLTGHAS")

CGasAuswertStoelisteLTGHAS::CGasAuswertStoelisteLTGHAS(QObject* parent, const CQString& name)
    : CGasAuswertOrtsliste(parent, name, EGasOrtsliste::leitung_hausanschluss, "CGasAuswertStoelisteLTGHAS")
{
}

CGasAuswertStoelisteLTGHAS::~CGasAuswertStoelisteLTGHAS() = default;
