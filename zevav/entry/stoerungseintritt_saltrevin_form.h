// Form of the Saltrevin occurrence page: arrival, begin and end of the
// fault, fault type and the directly and indirectly affected places.
#pragma once

class CComboBox;
class CDatumLineEdit2;
class QGridLayout;
class QLabel;
class QTextEdit;
class QWidget;

class CStoerungseintritt_SaltrevinForm {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* feintreffenLabel2 = nullptr;
    CDatumLineEdit2* feintreffenEdit2 = nullptr;
    QLabel* fstoereintrittLabel2 = nullptr;
    CDatumLineEdit2* ftimeEdit2 = nullptr;
    QLabel* fstoerendeLabel = nullptr;
    QLabel* ftetextLabel = nullptr;
    QLabel* ffehlertypLabel = nullptr;
    CComboBox* ffehlertypcomboBox = nullptr;
    QLabel* fOrteLabel = nullptr;
    QTextEdit* fOrteEdit = nullptr;
    QLabel* fbetroffeneOrteLabel = nullptr;
    QTextEdit* fbetroffeneOrteEdit = nullptr;
};
