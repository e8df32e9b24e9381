// Form description of the odorisation statistics page: per odorant its
// name, period and seven result labels, and the button "Berechnen ".
#pragma once

#include "gas/anlagen/odorierung_spalten.h"

class QDateEdit;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

class Ui_odorierung_statistik {
public:
    QGridLayout *gridLayout_4 = nullptr, *gridLayout_3 = nullptr, *gridLayout = nullptr, *gridLayout_2 = nullptr;
    QLabel *LArt = nullptr, *Lzeitraum = nullptr, *Lvon_2 = nullptr, *Lbis = nullptr;
    QLabel *LMess1 = nullptr, *LMin1 = nullptr, *LMit1 = nullptr, *LMax1 = nullptr;
    QLabel *LMess2 = nullptr, *LMin2 = nullptr, *LMit2 = nullptr, *LMax2 = nullptr, *LMax2_2 = nullptr;
    // Row N - 1 is odorant N: Lodo1, fvon1, fbis1.
    QLabel* Lodo[kOdoranten] = {};
    QDateEdit* fvon[kOdoranten] = {};
    QDateEdit* fbis[kOdoranten] = {};
    // Result labels by suffix g, f, b, 1, 2, 3, 4 (Lodo1g ... Lodo14).
    QLabel* Lergebnis[kOdoranten][7] = {};
    QPushButton* pBBerechnen = nullptr;

    void setupUi(QWidget* odorierung_statistik);
    void retranslateUi(QWidget* odorierung_statistik);
};
