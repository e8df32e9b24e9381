// The DVGW event table of customer installations (number 18).
#pragma once

#include "gas/evaluations/cgasauswertergbasis.h"

class CGasAuswertErg_KU : public CGasAuswertErgBasis {
    Q_OBJECT
public:
    ORV_KLASSE

    explicit CGasAuswertErg_KU(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertErg_KU() override;
};
