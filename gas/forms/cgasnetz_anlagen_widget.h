// The page "Gastechn. Anlagen" of the gas net form: counts of valve groups,
// pigging stations, compressors, filling stations, biogas plants and
// storage facilities of one net. Which groups show depends on the net's
// pressure stage and report year; every entry goes straight into the net.
#pragma once

#include "gas/forms/gas_formularkopf.h"

#include <QWidget>

#include <vector>

class CGasNetz;
class QDoubleValidator;
class QGroupBox;
class QIntValidator;
class QLabel;
class QLineEdit;

class CGasNetz_Anlagen_widget : public QWidget {
    Q_OBJECT
public:
    // name and aflag are not used; the object name is "gasnetz_anlagen".
    CGasNetz_Anlagen_widget(QWidget* parent = nullptr, const char* name = nullptr, int aflag = 0,
                            Qt::WindowFlags fl = Qt::WindowFlags());
    ~CGasNetz_Anlagen_widget() override;

    CGasNetz* gib_netz() const { return netz; }

    QGroupBox* armaturengB = nullptr;
    QGroupBox* molchstationgB = nullptr;
    QGroupBox* verdichtergB = nullptr;
    QGroupBox* erdgastankstellegB = nullptr;
    QGroupBox* biogasgB1 = nullptr;
    QGroupBox* biogasgB2 = nullptr;
    QGroupBox* speicher1gB = nullptr;
    QGroupBox* speicher2gB = nullptr;
    QGroupBox* speicher3gB = nullptr;
    QGroupBox* speicherAllggB = nullptr;

    QLineEdit *fA1 = nullptr, *fA2 = nullptr, *fA3 = nullptr, *fA4 = nullptr;
    QLineEdit *fM1 = nullptr, *fM2 = nullptr;
    QLineEdit *fV1 = nullptr, *fV2 = nullptr, *fV3 = nullptr;
    QLineEdit *fE1 = nullptr, *fE2 = nullptr, *fE3 = nullptr;
    QLineEdit *fB1 = nullptr, *fB2 = nullptr, *fB3 = nullptr, *fB4 = nullptr, *fB5 = nullptr, *fB6 = nullptr;
    QLineEdit *fEH1 = nullptr, *fEH2 = nullptr;
    QLineEdit *fEP1 = nullptr, *fEP2 = nullptr;
    QLineEdit *fEB1 = nullptr, *fEB2 = nullptr, *fEB3 = nullptr;
    QLineEdit *fEA1 = nullptr, *fEA2 = nullptr, *fEA3 = nullptr;

public slots:
    void setze_netz(CGasNetz* anetz);
    void A1_slot();
    void A2_slot();
    void A3_slot();
    void A4_slot();
    void M1_slot();
    void M2_slot();
    void V1_slot();
    void V2_slot();
    void V3_slot();
    void E1_slot();
    void E2_slot();
    void E3_slot();
    void B1_slot();
    void B2_slot();
    void B3_slot();
    void B4_slot();
    void B5_slot();
    void B6_slot();
    void EH1_slot();
    void EH2_slot();
    void EP1_slot();
    void EP2_slot();
    void EB1_slot();
    void EB2_slot();
    void EB3_slot();
    void EA1_slot();
    void EA2_slot();
    void EA3_slot();

private:
    void baue_formular();
    void blockiere_signale(bool ablockSignals);
    void schreibe(int index);

    bool signale_blockiert = false;
    CGasNetz* netz = nullptr;
    QIntValidator* fganzzahlValidator = nullptr;
    QDoubleValidator* fdoubleValidator = nullptr;
    std::vector<SGasFeld> ffelder;
};
