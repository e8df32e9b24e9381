// Form description of the odorisation page: the house-connection count,
// seven odorant rows (check box, period, two control measurements with
// dosing, measuring-point counts) and five footnotes.
#pragma once

#include "gas/anlagen/odorierung_spalten.h"

class CLineEdit;
class QCheckBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QWidget;

class Ui_odorierung {
public:
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* LArt_2 = nullptr;
    CLineEdit* fha = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel *LArt = nullptr, *Lvon = nullptr, *Lbis = nullptr, *LMess1 = nullptr, *LMess2 = nullptr,
           *LMess3 = nullptr;
    QLabel *LMin1 = nullptr, *LMit1 = nullptr, *LMax1 = nullptr, *LDos1 = nullptr;
    QLabel *LMin2 = nullptr, *LMit2 = nullptr, *LMax2 = nullptr, *LDos2 = nullptr;
    QLabel *LAnzahl = nullptr, *LMessungen = nullptr, *LEigen = nullptr, *LDienstleister = nullptr;
    // Row N - 1 of each array is odorant N (fodo1cB, fvon1, fmess11 ...).
    QCheckBox* fodocB[kOdoranten] = {};
    QDateEdit* fvon[kOdoranten] = {};
    QDateEdit* fbis[kOdoranten] = {};
    // Value number K - 1: fmessNK.
    CLineEdit* fmess[kOdoranten][8] = {};
    CLineEdit* fanzahl[kOdoranten] = {};
    CLineEdit* fAnzM[kOdoranten] = {};
    CLineEdit* fEigen[kOdoranten] = {};
    CLineEdit* fDienst[kOdoranten] = {};
    QLabel* LHinweis[5] = {};

    void setupUi(QWidget* odorierung);
    void retranslateUi(QWidget* odorierung);
};
