// The DVGW event table of gas-technical installations (number 17).
#pragma once

#include "gas/evaluations/cgasauswertergbasis.h"

class CGasAuswertErg_GTA : public CGasAuswertErgBasis {
    Q_OBJECT
public:
    ORV_KLASSE

    explicit CGasAuswertErg_GTA(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertErg_GTA() override;
};
