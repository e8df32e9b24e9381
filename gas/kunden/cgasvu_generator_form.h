// Form of the gas stage generator: the fault's network line, the filters of
// the house-connection table, the table, and the frame with begin, end,
// duration and the buttons.
#pragma once

class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CQTableView;
class CZeitLineEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

class Ui_vu_gasgenerator_huvanto {
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    QLabel* netzLabel = nullptr;
    QLabel* netzanzeigeLabel = nullptr;
    QLabel* fnetznameLabel = nullptr;
    QGroupBox* groupBox2 = nullptr;
    QLabel* LBezirk = nullptr;
    CComboBox* BezirkcB = nullptr;
    QLabel* LVersorgungsbereich = nullptr;
    CComboBox* VersorgungsbereichcB = nullptr;
    QLabel* LGemeinde = nullptr;
    CComboBox* GemeindecB = nullptr;
    QLabel* LBezeichnung = nullptr;
    CLineEdit* BezeichnunglE = nullptr;
    CQTableView* tabelleView = nullptr;
    QFrame* frame6 = nullptr;
    QLabel* begintextLabel = nullptr;
    CDatumLineEdit2* fbeginDatumEdit2 = nullptr;
    QLabel* begintextLabel_2 = nullptr;
    QLabel* endtextLabel = nullptr;
    CDatumLineEdit2* fendeDatumEdit2 = nullptr;
    QLabel* endtextLabel_2 = nullptr;
    QLabel* vudauertextLabel = nullptr;
    CZeitLineEdit* fvudauer_anz = nullptr;
    QLabel* vudauertextLabel_1 = nullptr;
    QPushButton* pfilternButton = nullptr;
    QLabel* HinweistextLabel = nullptr;
    QPushButton* pokButton = nullptr;
    QPushButton* pbreakButton = nullptr;
};
