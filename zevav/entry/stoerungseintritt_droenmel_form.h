// Form of the Droenmel occurrence page: automatic reclosures, trips and the
// fault-location impedance.
#pragma once

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

class CStoerungseintritt_DROENMELForm {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fAWELabel = nullptr;
    QLineEdit* fAWELineEdit = nullptr;
    QLabel* fausloesungenLabel = nullptr;
    QLineEdit* fausloesungenLineEdit = nullptr;
    QLabel* ffehlerimpLabel = nullptr;
    QLineEdit* ffehlerimpLineEdit = nullptr;
    QLabel* fehlerimpOhmLabel = nullptr;
};
