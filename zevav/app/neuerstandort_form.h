// Form of the new-site dialog: editor, network operator, region with its key
// and name, site, a message line and the OK and cancel buttons. The dialog
// decides what the fields show and which of them are visible.
#pragma once

class CComboBox;
class CLineEdit;
class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;

class Ui_NeuerStandort {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QLabel* lNNevu = nullptr;
    QLabel* cNNevu = nullptr;
    QToolButton* bNNAuswahlNB = nullptr;
    QLabel* lRegion = nullptr;
    CComboBox* eRegion = nullptr;
    QLabel* LKey = nullptr;
    CLineEdit* iKey = nullptr;
    QLabel* LName = nullptr;
    CLineEdit* iName = nullptr;
    QLabel* lStandort = nullptr;
    CComboBox* eStandort = nullptr;
    QLabel* LMeldung = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;
};
