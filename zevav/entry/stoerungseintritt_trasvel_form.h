// Form of the Trasvel occurrence page: lost active power, order status, order
// type and order text of the maintenance order.
#pragma once

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

class CStoerungseintritt_TrasvelForm {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fausgefMW = nullptr;
    QLineEdit* fausgefMWLineEdit = nullptr;
    QLabel* textausgefMWLabel = nullptr;
    QLabel* fauftragsstatus = nullptr;
    QLabel* fauftragsstatusLabel = nullptr;
    QLabel* fauftragsart = nullptr;
    QLineEdit* fAuftragsartLineEdit = nullptr;
    QLabel* fauftragstext = nullptr;
    QLineEdit* fAuftragstextLineEdit = nullptr;
};
