// The page "Bauteile" of the water network form from 2013: shut-off valves,
// fittings in connection lines and hydrants, held in the network's 2013
// DVGW part.
#pragma once

#include "foundation/widgets/cwidget.h"

class CLineEdit;
class CWasserNetz;
class CWasserNetzDVGW_13So;
class QGridLayout;
class QLabel;

class CWasserNetz_bauteile_13_widget : public CWidget {
    Q_OBJECT
public:
    // The name is not used: the object name is "ui_wassernetz_bauteile_13".
    explicit CWasserNetz_bauteile_13_widget(QWidget* parent = nullptr, const QString& name = QString());
    ~CWasserNetz_bauteile_13_widget() override;

    // Shows the network's 2013 part (neither owned).
    void fuelle(CWasserNetz* anetz);
    void sperre_signale(bool asperren);

    CWasserNetzDVGW_13So* gib_dvgw() const { return fdvgw; }

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* Kopf1Label = nullptr;
    QLabel* AbsperrAL = nullptr;
    CLineEdit* fAbsperrAE = nullptr;
    QLabel* UnterirdischeAL = nullptr;
    CLineEdit* fUnterirdischeAE = nullptr;
    QLabel* HydrantenL = nullptr;
    CLineEdit* fHydrantenE = nullptr;

public slots:
    void AbsperrA_slot();
    void UnterirdischeA_slot();
    void Hydranten_slot();

private:
    void baue_formular();
    void uebersetze_formular();
    void schreibe(int aspalte, const CLineEdit* afeld);

    bool fsignale_gesperrt = false;
    CWasserNetzDVGW_13So* fdvgw = nullptr;
};
