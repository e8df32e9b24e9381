// The page "Stammdaten" of the gas net form in the Austrian variants:
// house-connection counts and pipeline lengths by material up to and above
// 6 bar, the regulating and metering stations, and for customer version 24
// the net's mail distribution list. Every entry goes straight into the net.
#pragma once

#include "gas/forms/gas_formularkopf.h"
#include "gas/forms/gas_netzseiten.h"

#include <QWidget>

#include <vector>

class QDoubleValidator;
class QIntValidator;
class QLabel;
class QLineEdit;

class CGasNetz_OE_widget : public QWidget, public CGasNetzSeite {
    Q_OBJECT
public:
    // name and the bool are not used; the object name is "gasnetz_oe".
    CGasNetz_OE_widget(QWidget* parent = nullptr, const char* name = nullptr, bool = false,
                       Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasNetz_OE_widget() override;

    QWidget* gib_widget() override { return this; }
    CGasNetz* gib_netz() const { return fnetz; }

    QLineEdit *fH1Stahl = nullptr, *fH2Stahl = nullptr, *fL1Stahl = nullptr, *fL2Stahl = nullptr;
    QLineEdit *fH1PE = nullptr, *fH2PE = nullptr, *fL1PE = nullptr, *fL2PE = nullptr;
    QLineEdit *fH1GGG = nullptr, *fH2GGG = nullptr, *fL1GGG = nullptr, *fL2GGG = nullptr;
    QLineEdit *fH1GG = nullptr, *fL1GG = nullptr, *fL2GG = nullptr;
    QLineEdit *fH1PVC = nullptr, *fL1PVC = nullptr, *fL2PVC = nullptr;
    QLineEdit *fH1Mat = nullptr, *fL1Mat = nullptr;
    QLineEdit *fH1Sonst = nullptr, *fH2Sonst = nullptr, *fL1Sonst = nullptr, *fL2Sonst = nullptr;
    QLineEdit *fH1RM = nullptr, *fH2RM = nullptr, *fL1RM = nullptr, *fL2RM = nullptr;
    QLabel* mailLabel = nullptr;
    QLineEdit* fmailEdit = nullptr;

public slots:
    void setze_netz(CGasNetz* anetz) override;
    void H1Stahl_slot();
    void H2Stahl_slot();
    void L1Stahl_slot();
    void L2Stahl_slot();
    void H1PE_slot();
    void H2PE_slot();
    void L1PE_slot();
    void L2PE_slot();
    void H1GGG_slot();
    void H2GGG_slot();
    void L1GGG_slot();
    void L2GGG_slot();
    void H1GG_slot();
    void L1GG_slot();
    void L2GG_slot();
    void H1PVC_slot();
    void L1PVC_slot();
    void L2PVC_slot();
    void H1Mat_slot();
    void L1Mat_slot();
    void H1Sonst_slot();
    void H2Sonst_slot();
    void L1Sonst_slot();
    void L2Sonst_slot();
    void H1RM_slot();
    void H2RM_slot();
    void L1RM_slot();
    void L2RM_slot();
    void mail_slot();

private:
    void baue_formular();
    void blockiere_signale(bool ablockSignals);
    void schreibe(int index);

    bool fblockiert = false;
    CGasNetz* fnetz = nullptr;
    QIntValidator* fganzzahlValidator = nullptr;
    QDoubleValidator* fdoubleValidator = nullptr;
    // In the order of the slots above.
    std::vector<SGasFeld> ffelder;
};
