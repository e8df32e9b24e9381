// The gas fault list of gas-technical installations (number 24).
#pragma once

#include "gas/evaluations/cgasauswertstoelistekunde_basis.h"

class CGasAuswertStoelisteAnlage : public CGasAuswertOrtsliste {
    Q_OBJECT
public:
    ORV_KLASSE

    explicit CGasAuswertStoelisteAnlage(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertStoelisteAnlage() override;
};
