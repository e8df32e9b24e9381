// Form of the EnergieQuessa occurrence page: sub-network, danger to persons,
// earth-fault location and times, network separation and the four KE boxes.
#pragma once

// Gives access to the widgets of one page through public pointers, which are null until setupUi
// has created the widgets. The page owns them, so the pointers must not be used after it has been
// deleted.
class CComboBox;
class CDatumLineEdit2;
class QCheckBox;
class QGridLayout;
class QLabel;
class QWidget;

class CStoerungseintritt_EnergieQuessaForm {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_5 = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* Lteilnetz = nullptr;
    CComboBox* cBTeilnetze = nullptr;
    QLabel* Lpersonenbeteidigung = nullptr;
    CComboBox* cBpersonenbeteidigung = nullptr;
    QLabel* Lerdschlussortung = nullptr;
    CComboBox* cBerdschlussortung = nullptr;
    QLabel* Ldauer2 = nullptr;
    CDatumLineEdit2* fdauerEdit2 = nullptr;
    QLabel* Lerdschlussdauer2 = nullptr;
    CDatumLineEdit2* ferdschlussdauerEdit2 = nullptr;
    QLabel* Lnetztrennung = nullptr;
    CComboBox* cBNetztrennungen = nullptr;
    // The four boxes share a grid but setupUi puts them in no button group, so code that reads
    // them has to check each one.
    QCheckBox* cB1 = nullptr;
    QCheckBox* cB2 = nullptr;
    QCheckBox* cB3 = nullptr;
    QCheckBox* cB4 = nullptr;
};
