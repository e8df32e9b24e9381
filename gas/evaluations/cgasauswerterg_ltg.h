// The DVGW event table of house-connection lines and pipelines (number 16).
#pragma once

#include "gas/evaluations/cgasauswertergbasis.h"

class CGasAuswertErg_LTG : public CGasAuswertErgBasis {
    Q_OBJECT
public:
    ORV_KLASSE

    explicit CGasAuswertErg_LTG(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertErg_LTG() override;
};
