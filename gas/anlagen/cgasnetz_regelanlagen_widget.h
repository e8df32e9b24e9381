// The page "Druckregel- und Messanlagen" of the gas net form (report years
// from 2011): house pressure regulators and gas meters in customer
// installations, pressure regulating and metering plants in the public
// network and combined plants. Every entry goes straight into the net.
#pragma once

#include "gas/anlagen/gas_anlagenfelder.h"
#include "gas/forms/gas_netzseiten.h"

#include <QWidget>

class QGroupBox;
class QIntValidator;
class QLabel;
class QLineEdit;

class CGasNetz_Regelanlagen_widget : public QWidget, public CGasNetzSeite {
    Q_OBJECT
public:
    // name and the bool are not used; the object name is "gasnetz_regelanlagen".
    CGasNetz_Regelanlagen_widget(QWidget* parent = nullptr, const char* name = nullptr, bool = false,
                                 Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasNetz_Regelanlagen_widget() override;

    QWidget* gib_widget() override { return this; }
    CGasNetz* gib_netz() const { return fnetz; }

    QGroupBox *groupBox = nullptr, *groupBox_2 = nullptr, *groupBox_5 = nullptr;
    QLabel *LK_HD = nullptr, *LHD4 = nullptr, *LD1 = nullptr, *LM1 = nullptr, *LK1 = nullptr;
    QLineEdit *fHD = nullptr, *fKZ = nullptr, *fOD = nullptr, *fOM = nullptr, *fOK = nullptr;

public slots:
    void setze_netz(CGasNetz* anetz) override;
    void HD_slot();
    void KZ_slot();
    void OD_slot();
    void OM_slot();
    void OK_slot();

private:
    void baue_formular();
    void blockiere_signale(bool ablockSignals);
    void schreibe(const SGasFeld& feld);

    bool fblockiert = false;
    CGasNetz* fnetz = nullptr;
    QIntValidator* fganzzahlValidator = nullptr;
    SGasFeld ffeldHD{}, ffeldKZ{}, ffeldOD{}, ffeldOM{}, ffeldOK{};
};
