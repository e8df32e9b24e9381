// Form of the Murvask occurrence page: the yes/no answers of the report to
// the holding and of operating errors, with a remark.
#pragma once

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

class CStoerungseintritt_MurvaskForm {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_4 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* fholdingLabel = nullptr;
    QLabel* fholdingLabel_1 = nullptr;
    QCheckBox* fholding1checkBoxJa = nullptr;
    QCheckBox* fholding1checkBoxNein = nullptr;
    QLabel* fholdingLabel_2 = nullptr;
    QCheckBox* fholding2checkBoxJa = nullptr;
    QCheckBox* fholding2checkBoxNein = nullptr;
    QLabel* fFehlbedienungLabel = nullptr;
    QLabel* fehlbedienung1Label = nullptr;
    QCheckBox* FehlLeitstellecheckBox = nullptr;
    QCheckBox* FehlOrtcheckBox = nullptr;
    QLabel* fehlbedienung2Label = nullptr;
    QCheckBox* FehlKundecheckBox = nullptr;
    QCheckBox* FehlMurvaskcheckBox = nullptr;
    QLabel* fehlbedienung3Label = nullptr;
    QLineEdit* lineEditAnmerkungFehlbedienung = nullptr;
};
