// Form of the new-report dialog: editor, report year, network operator,
// network, fault number with the number used last, and the OK and cancel
// buttons. The dialog decides what the fields show and which are visible.
#pragma once

class CComboBox;
class CLineEdit;
class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;

class Ui_NeueMeldung {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QLabel* lAnwender = nullptr;
    CComboBox* eAnwender = nullptr;
    QLabel* fberichtsjahrLabel = nullptr;
    CComboBox* fjahrCombo = nullptr;
    QLabel* fnetzbetreiberLabel = nullptr;
    CComboBox* fnbCombo = nullptr;
    QLabel* lNNevu = nullptr;
    CComboBox* fnetzCombo = nullptr;
    QLabel* lNNnetzid = nullptr;
    CLineEdit* fstoerungsnr = nullptr;
    QLabel* textzuletzt = nullptr;
    QLabel* fzuletztVerwendetText = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QPushButton* bNNOk = nullptr;
    QPushButton* bNNCancel = nullptr;
};
