// Form of the new-fault dialog: editor, report year, operator, network,
// fault number with the number used last, the customer rows (switching
// failure, short report, control system, HSL category, second number) and
// the OK and cancel buttons. The dialog decides what is shown.
#pragma once

class CComboBox;
class CLineEdit;
class QCheckBox;
class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;

class Ui_CNeueStoerungDialog {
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
    QLabel* fnetzLabel = nullptr;
    CComboBox* fnetzCombo = nullptr;
    QLabel* fstoerungnrLabel = nullptr;
    CLineEdit* fstoerungsnmrEdit = nullptr;
    CComboBox* eHSLKat = nullptr;
    QLabel* textLabel1 = nullptr;
    QLabel* fzuletztVerwendetText = nullptr;
    QLabel* fstoerungnrLabel_Mo = nullptr;
    CLineEdit* fstoerungsnmrEdit_Mo = nullptr;
    QLabel* fSVLabel = nullptr;
    QCheckBox* fSVBox = nullptr;
    QLabel* fKMLabel = nullptr;
    QCheckBox* fKMBox = nullptr;
    QLabel* fleitsystemLabel = nullptr;
    QCheckBox* fleitsystemBox = nullptr;
    QPushButton* pushButtonOk = nullptr;
    QPushButton* pushButton2 = nullptr;
};
