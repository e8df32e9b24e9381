// Form of the duration calculator: begin and end, the duration in h:mm and
// in decimal hours, and the cancel and take-over buttons. Shared with the
// damage module's duration dialog.
#pragma once

class CDatumLineEdit2;
class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;

class dauer_berechnen {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* BeginnLabel = nullptr;
    CDatumLineEdit2* fbeginn = nullptr;
    QLabel* EndeLabel = nullptr;
    CDatumLineEdit2* fende = nullptr;
    QFrame* line7 = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QLabel* DauerLabel = nullptr;
    QLabel* fdauerLabel = nullptr;
    QLabel* hmmLabel = nullptr;
    QLabel* fdauerLabel1 = nullptr;
    QLabel* hmmLabel_2 = nullptr;
    QPushButton* AbbrechenButton = nullptr;
    QPushButton* UebernehmenButton = nullptr;
};
