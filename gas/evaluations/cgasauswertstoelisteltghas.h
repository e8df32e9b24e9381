// The gas fault list of pipelines and house connections (number 25).
#pragma once

#include "gas/evaluations/cgasauswertstoelistekunde_basis.h"

class CGasAuswertStoelisteLTGHAS : public CGasAuswertOrtsliste {
    Q_OBJECT
public:
    ORV_KLASSE

    explicit CGasAuswertStoelisteLTGHAS(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertStoelisteLTGHAS() override;
};
