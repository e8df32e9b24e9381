// The combined onset page of a gas fault: onset time, cause with note,
// force majeure, supply interruption, the event (accident kind) and the
// fault location; under customer version 1 also the first damage's cause,
// the causer, pipe material, nominal width and accident code. No form of
// the program places it; a host attaches itself with setze_erfassungswidget.
#pragma once

#include "gas/seiten/gasstoerungseintritt_basis.h"

class GasStoerungseintritt_widget : public CGasEintrittsseiteTA {
    Q_OBJECT
public:
    GasStoerungseintritt_widget(QWidget* parent = nullptr, const char* name = nullptr,
                                Qt::WindowFlags fl = Qt::WindowFlags());
    ~GasStoerungseintritt_widget() override;

    const char* gib_klassenname() const override { return "GasStoerungseintritt_widget"; }
    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }
    void blockiere_signale(bool ablockSignals) override;

    QLabel* fRELabel = nullptr;
    CPopupAuswahl* fREAuswahl = nullptr;
    QLabel* LEreignis = nullptr;
    CPopupAuswahl* fEreignisAuswahl = nullptr;
    QLabel* Lstoerungsort = nullptr;
    CPopupAuswahl* fstoerungsortAuswahl = nullptr;

public slots:
    void setze_stoerung(CGasStoerung* astoerung);
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);

private:
    // Branch of the fault location; false when the change was refused.
    void behandle_stoerungsort(const CQString& k);
    // The host's DVGW report section and its tabs by the report flag.
    void melde_dvgw_an_formular();
};
