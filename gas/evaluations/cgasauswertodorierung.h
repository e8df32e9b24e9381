// The gas odorisation evaluation (number 10): the yearly odorisation
// records per chosen grouping (year, operator, net number), the use,
// periods, measured values and counts of the seven odorants, and the
// result of the DVGW odorisation check.
#pragma once

#include "gas/evaluations/cgasauswertnetzbasis.h"

class CGasAuswertOdorierung : public CGasAuswertNetzBasis {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int NUMMER = 10;

    explicit CGasAuswertOdorierung(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertOdorierung() override;

    bool auswerten(int* modus) override;
    bool berechne_ergebnis(bool seq);

    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    // The odorisation entry form of the row's record.
    void zeige_maske(int zeile) override;
    CQString gib_text_maske() override;
};
