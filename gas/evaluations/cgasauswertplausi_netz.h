// The gas evaluation "Plausibilitätsprüfung Netz" (number 26): a row per
// finding of the checks of each gas net in memory, with the BNetzA and
// DVGW status columns.
#pragma once

#include "gas/evaluations/cgasauswertplausibasis.h"

class CGasAuswertPlausi_Netz : public CGasAuswertPlausiBasis {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int NUMMER = 26;

    explicit CGasAuswertPlausi_Netz(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertPlausi_Netz() override;

    bool auswerten(int* modus) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    // "Maske des Netzes aufschalten": the row's net by year, operator and
    // net number; beep when none.
    void zeige_maske(int zeile) override;
    CQString gib_text_maske() override;
};
