// Onset page B of the gas fault form (capture schemes other than 0, before
// 2011): onset time, cause with note, force majeure, effect, supply
// interruption, consequential fault and accident code; under customer
// version 1 also the first damage's cause, the causer, pipe material and
// nominal width.
#pragma once

#include "gas/seiten/gasstoerungseintritt_basis.h"

class GasStoerungseintrittB_widget : public CGasEintrittsseiteTA {
    Q_OBJECT
public:
    GasStoerungseintrittB_widget(QWidget* parent = nullptr, const char* name = nullptr,
                                 Qt::WindowFlags fl = Qt::WindowFlags());
    ~GasStoerungseintrittB_widget() override;

    const char* gib_klassenname() const override { return "GasStoerungseintrittB_widget"; }
    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }
    // The host shows the supply-interruption code it set.
    void setze_re_auswahl(const QString& code) override;
    void blockiere_signale(bool ablockSignals) override;

    QLabel* fstoerauswirkLabel = nullptr;
    CPopupAuswahl* fauswirkungAuswahl = nullptr;
    QLabel* fRELabel = nullptr;
    CPopupAuswahl* fREAuswahl = nullptr;
    QLabel* fHRLabel = nullptr;
    CPopupAuswahl* fHRAuswahl = nullptr;
    QLabel* fULabel = nullptr;
    CPopupAuswahl* fUAuswahl = nullptr;

public slots:
    void setze_stoerung(CGasStoerung* astoerung);
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
};
