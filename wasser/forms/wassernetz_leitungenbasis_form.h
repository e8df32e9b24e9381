// The designer form of one pipe-length grid of the W 402 (A) pipe inventory:
// four diameter-class rows against the length and five stock-change
// columns, a caption above and the detailed-capture check box below. Texts
// in the context "ui_wassernetz_leitungenbasis".
#pragma once

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

class Ui_wassernetz_leitungenbasis {
public:
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* main_label = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* GraugussLabel = nullptr;
    QLabel* GussLabel = nullptr;
    QLabel* StahlLabel = nullptr;
    QLabel* PELabel = nullptr;
    QLabel* PELabel_2 = nullptr;
    QLabel* VDN100Label = nullptr;
    QLineEdit* f11 = nullptr;
    QLineEdit* f12 = nullptr;
    QLineEdit* f13 = nullptr;
    QLineEdit* f14 = nullptr;
    QLineEdit* f15 = nullptr;
    QLineEdit* f16 = nullptr;
    QLabel* V_00DN200Label = nullptr;
    QLineEdit* f21 = nullptr;
    QLineEdit* f22 = nullptr;
    QLineEdit* f23 = nullptr;
    QLineEdit* f24 = nullptr;
    QLineEdit* f25 = nullptr;
    QLineEdit* f26 = nullptr;
    QLabel* VDB200Label = nullptr;
    QLineEdit* f31 = nullptr;
    QLineEdit* f32 = nullptr;
    QLineEdit* f33 = nullptr;
    QLineEdit* f34 = nullptr;
    QLineEdit* f35 = nullptr;
    QLineEdit* f36 = nullptr;
    QLabel* VDB200Label_2 = nullptr;
    QLineEdit* f41 = nullptr;
    QLineEdit* f42 = nullptr;
    QLineEdit* f43 = nullptr;
    QLineEdit* f44 = nullptr;
    QLineEdit* f45 = nullptr;
    QLineEdit* f46 = nullptr;
    QCheckBox* opt_check = nullptr;

    void setupUi(QWidget* ui_wassernetz_leitungenbasis);
    void retranslateUi(QWidget* ui_wassernetz_leitungenbasis);

    // The field of diameter-class row 1-4 and column 1-6; null outside.
    QLineEdit* gib_feld(int zeile, int spalte) const;
};
