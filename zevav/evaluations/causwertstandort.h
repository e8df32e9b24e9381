// The site record list (evaluation number 45).
#pragma once

#include "zevav/evaluations/causwertstammdaten.h"

class CAuswertStandort : public CAuswertStammdaten {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 45;

    explicit CAuswertStandort(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertStandort() override;

protected:
    std::vector<SDatensatz> gib_datensaetze() const override;
};
