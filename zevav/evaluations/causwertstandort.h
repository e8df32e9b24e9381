// The site record list (evaluation number 45).
#pragma once

#include "zevav/evaluations/causwertstammdaten.h"

class CStandort;

class CAuswertStandort : public CAuswertStammdaten {
    Q_OBJECT
public:
    ORV_KLASSE

    // The site of an operator, region key and site key: with an empty
    // region key among the operator's sites (all sites without operator),
    // else among the sites of that region; the first with the site key.
    static CStandort* finde_standort(const CQString& evunummer, const CQString& regionskennung,
                                     const CQString& standortkennung);

    static constexpr int METHODE = 45;

    explicit CAuswertStandort(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertStandort() override;

protected:
    std::vector<SDatensatz> gib_datensaetze() const override;
    bool oeffne_datensatz(const SZeilenschluessel& k) override;
    bool finde_loeschsatz(const SZeilenschluessel& k, SLoeschsatz& satz) override;
};
