// The gas evaluation "Plausibilitätsprüfung Odorierung" (number 28): a row
// per finding of the checks of each odorisation record in memory.
#pragma once

#include "gas/evaluations/cgasauswertplausibasis.h"

class COdorierung;

class CGasAuswertPlausi_Odo : public CGasAuswertPlausiBasis {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int NUMMER = 28;

    explicit CGasAuswertPlausi_Odo(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertPlausi_Odo() override;

    bool auswerten(int* modus) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    // "Maske des Netzes aufschalten": the row's record by year, operator
    // and net number (an empty net number takes any); beep when none.
    void zeige_maske(int zeile) override;
    CQString gib_text_maske() override;

    COdorierung* finde_zeilenodorierung(int zeile);
};
