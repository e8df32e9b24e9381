// The designer form of one pipe-length grid of the W 402 (B) pipe inventory:
// eight diameter-class rows (those of main and supply lines and those of
// feeder lines, the binding hides the other category's) against the length
// and the rehabilitation. Texts in the context
// "ui_wassernetz_leitungenbasis_13".
#pragma once

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

class Ui_wassernetz_leitungenbasis_13 {
public:
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* main_label = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* L1 = nullptr;
    QLineEdit* f11 = nullptr;
    QLineEdit* f12 = nullptr;
    QLabel* L2 = nullptr;
    QLineEdit* f21 = nullptr;
    QLineEdit* f22 = nullptr;
    QLabel* L3 = nullptr;
    QLineEdit* f31 = nullptr;
    QLineEdit* f32 = nullptr;
    QLabel* L4 = nullptr;
    QLineEdit* f41 = nullptr;
    QLineEdit* f42 = nullptr;
    QLabel* L5 = nullptr;
    QLineEdit* f51 = nullptr;
    QLineEdit* f52 = nullptr;
    QLabel* L6 = nullptr;
    QLineEdit* f61 = nullptr;
    QLineEdit* f62 = nullptr;
    QLabel* L7 = nullptr;
    QLineEdit* f71 = nullptr;
    QLineEdit* f72 = nullptr;
    QLabel* L8 = nullptr;
    QLineEdit* f81 = nullptr;
    QLineEdit* f82 = nullptr;

    void setupUi(QWidget* ui_wassernetz_leitungenbasis_13);
    void retranslateUi(QWidget* ui_wassernetz_leitungenbasis_13);

    // The field of grid row 1-8 and column 1 (length) or 2 (rehabilitation);
    // the label of a row; null outside.
    QLineEdit* gib_feld(int zeile, int spalte) const;
    QLabel* gib_zeilenlabel(int zeile) const;
};
