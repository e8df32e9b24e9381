// The gas evaluation "Plausibilitätsprüfung Störung" (number 27): a row per
// finding of the checks of each gas fault in memory, with the check class
// status columns; the marked rows' faults can be opened and deleted.
#pragma once

#include "gas/evaluations/cgasauswertplausibasis.h"

class CGasStoerung;

class CGasAuswertPlausi_Stoe : public CGasAuswertPlausiBasis {
    Q_OBJECT
public:
    ORV_KLASSE

    static constexpr int NUMMER = 27;

    explicit CGasAuswertPlausi_Stoe(QObject* parent = nullptr, const CQString& name = CQString());
    ~CGasAuswertPlausi_Stoe() override;

    bool auswerten(int* modus) override;
    CQString lese_konfiguration() override;
    void schreibe_konfiguration(CQString text) override;
    // The row's fault in its entry form; beep when none.
    void zeige_maske(int zeile) override;
    // The delete protocol over the marked rows' faults.
    void loesche_zeile(int zeile) override;
    CQString gib_text_loeschen() override { return CGasAuswertListenaktionen::gib_text_loeschen(); }
    CQString gib_tipp_loeschen() override { return CGasAuswertListenaktionen::gib_text_loeschen(); }
    bool mit_loeschen() override { return true; }

    // The fault of a shown row; null when none matches.
    CGasStoerung* finde_zeilenstoerung(int zeile);

    // Loads a fault not yet read completely from the gas database; the
    // error text, empty when loaded.
    virtual CQString lade_stoerung(CGasStoerung& stoerung);

private:
    // The cell of a column other than "Fehlertext"; invalid: none.
    QVariant gib_zelle(CGasStoerung& stoerung, int id);
};
