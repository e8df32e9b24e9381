// The fault list per lease company (evaluation number 50): the fault list
// per municipality under its own number, name, stored configuration and
// user headings; it selects and reads its area exactly as that list does.
#pragma once

#include "zevav/evaluations/causwertstoegemeindeliste.h"

class CAuswertStoePGliste : public CAuswertStoeGemeindeliste {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int METHODE = 50;

    explicit CAuswertStoePGliste(QObject* parent = nullptr, const CQString& name = CQString());
    ~CAuswertStoePGliste() override;
};
