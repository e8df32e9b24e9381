// Sub-form of the technical installations page for installation groups
// ("3") and pig stations ("4"): the installation group or the pig station,
// chosen from their catalogues and written straight into the fault record.
#pragma once

#include "foundation/widgets/cwidget.h"

class CGasStoerung;
class CPopupAuswahl;
class QGridLayout;
class QLabel;

class CGasHausregelgeraet_widget : public CWidget {
    Q_OBJECT
public:
    CGasHausregelgeraet_widget(QWidget* parent = nullptr, const char* name = nullptr,
                               Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasHausregelgeraet_widget() override;

    // "30" and "31" show the installation group, "40" the pig station;
    // other codes keep the rows as they are.
    void setze_stoerung(CGasStoerung* stoerung);
    CGasStoerung* gib_stoerung() const { return fstoerung; }
    void blockiere_signale(bool ablockSignals);

    QGridLayout* gridLayout = nullptr;
    QLabel *LArmaturengruppe = nullptr, *LMolchstation = nullptr;
    CPopupAuswahl *fArmaturengruppeAuswahl = nullptr, *fMolchstationAuswahl = nullptr;

public slots:
    void auswahl_geandert_slot(CPopupAuswahl* aauswahl);

private:
    CGasStoerung* fstoerung = nullptr;
};
