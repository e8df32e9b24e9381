// The gas net evaluation (number 0): one row per combination of the chosen
// grouping variables (year, operator, net number, pressure stage; with
// "SEQ" per step of the stage sequence), the nets' yearly fields, counts,
// fault counts and the results of their BNetzA and DVGW checks.
#pragma once

#include "gas/evaluations/cgasauswertnetzbasis.h"

class CGasAuswertNetz : public CGasAuswertNetzBasis {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int NUMMER = 0;

    explicit CGasAuswertNetz(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertNetz() override;

    // Reads the options, builds the template and the columns, then the rows.
    bool auswerten(int* modus) override;
    // The rows; seq: a row per step of the stage sequence, no sums.
    bool berechne_ergebnis(bool seq);

    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    // "Maske des Netzes aufschalten": the entry form of the row's net.
    void zeige_maske(int zeile) override;
    CQString gib_text_maske() override;

private:
    void zaehle_netzbetreiber();
};
