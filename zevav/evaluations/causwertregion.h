// The region record list (evaluation number 44).
#pragma once

#include "zevav/evaluations/causwertstammdaten.h"

class CAuswertRegion : public CAuswertStammdaten {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 44;

    explicit CAuswertRegion(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertRegion() override;

protected:
    std::vector<SDatensatz> gib_datensaetze() const override;
    bool oeffne_datensatz(const SZeilenschluessel& k) override;
    bool finde_loeschsatz(const SZeilenschluessel& k, SLoeschsatz& satz) override;
};
