// Form of the water measures page: findings, two repair texts, the
// control-centre lead, order number, firm and its order form, the repair
// and outsourcing dates with take-over and clear buttons, and the estimated
// cost. No behaviour; the page fills and connects the widgets.
#pragma once

class CDatumLineEdit2;
class CTextEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QWidget;

class ui_WasserMassnahmen {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* LFeststellungen = nullptr;
    CTextEdit* fFeststellungen = nullptr;
    QLabel* LStoerungsbeseitigung = nullptr;
    CTextEdit* fStoerungsbeseitigung = nullptr;
    QLabel* LStoerungsbeseitigungZusatz = nullptr;
    CTextEdit* fStoerungsbeseitigungZusatz = nullptr;
    QLabel* LCenterLeitung = nullptr;
    QLineEdit* fCenterLeitung = nullptr;
    QLabel* LBeseitigung = nullptr;
    CDatumLineEdit2* fBeseitigung = nullptr;
    QPushButton* ABeseitigung = nullptr;
    QPushButton* CBeseitigung = nullptr;
    QLabel* LAuftragsnummer = nullptr;
    QLineEdit* fAuftragsnummer = nullptr;
    QLabel* LFirma = nullptr;
    QLineEdit* fFirma = nullptr;
    QLabel* LFremdvergabe = nullptr;
    CDatumLineEdit2* fFremdvergabe = nullptr;
    QPushButton* AFremdvergabe = nullptr;
    QPushButton* CFremdvergabe = nullptr;
    QLabel* LBestellschein = nullptr;
    QLineEdit* fBestellschein = nullptr;
    QLabel* LKosten = nullptr;
    QLineEdit* fKosten = nullptr;
    QSpacerItem* spacerUnten = nullptr;
};
