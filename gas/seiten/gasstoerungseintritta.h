// Onset page A of the gas fault form (capture scheme 0, before 2011): the
// cause with its note, force majeure with its text, the consequential
// fault and the accident/damage code, each written straight into the fault.
#pragma once

#include "gas/seiten/gasstoerungseintritt_basis.h"

class CLineEdit;
class CPopupAuswahl;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;

class GasStoerungseintrittA_widget : public CGasEintrittsseite {
    Q_OBJECT
public:
    GasStoerungseintrittA_widget(QWidget* parent = nullptr, const char* name = nullptr,
                                 Qt::WindowFlags fl = Qt::WindowFlags());
    ~GasStoerungseintrittA_widget() override;

    void fuelle(CGasStoerung* stoerung) override { setze_stoerung(stoerung); }
    void blockiere_signale(bool ablockSignals) override;
    void setze_ae_beschriftung();

    QLabel* fstoerklassLabel = nullptr;
    QLabel* fAEtextLabel = nullptr;
    QLabel* fHGEtextLabel = nullptr;
    QLabel* fHRLabel = nullptr;
    QLabel* fULabel = nullptr;
    CPopupAuswahl* fanlassAuswahl = nullptr;
    QLineEdit* lineEditAE = nullptr;
    QCheckBox* fHGcheckBox = nullptr;
    CLineEdit* lineEditHGE = nullptr;
    CPopupAuswahl* fHRAuswahl = nullptr;
    CPopupAuswahl* fUAuswahl = nullptr;

public slots:
    void setze_stoerung(CGasStoerung* astoerung);
    void HG_slot(bool wert);
    virtual void AEtext_slot();
    virtual void HGEtext_slot();
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);
};
