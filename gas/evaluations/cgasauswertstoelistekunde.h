// The gas fault list of customer installations (number 23).
#pragma once

#include "gas/evaluations/cgasauswertstoelistekunde_basis.h"

class CGasAuswertStoelisteKunde : public CGasAuswertOrtsliste {
    Q_OBJECT
public:
    ORV_KLASSE

    explicit CGasAuswertStoelisteKunde(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertStoelisteKunde() override;
};
