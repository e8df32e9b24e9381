// Form of occurrence page A: begin, cause, effect, feedback with its network
// operator, VUV remark, force majeure with code, Q-element flag and text,
// comment with its counter, activity with the generator flag, staff need
// and the causer.
#pragma once

class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CPopupAuswahl;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpacerItem;
class QSpinBox;
class QTextEdit;
class QWidget;

class CStoerungseintrittAForm {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fstoerklassLabel = nullptr;
    QLabel* fnaturkattextLabel = nullptr;
    QLineEdit* lineEditAnmerkung = nullptr;
    CPopupAuswahl* fHGAuswahl = nullptr;
    QCheckBox* fkatastropheCheck = nullptr;
    QLabel* frueckwirktextLabel = nullptr;
    CPopupAuswahl* fstoeranlassAuswahl = nullptr;
    CDatumLineEdit2* ftimeEdit2 = nullptr;
    CLineEdit* lineEditNaturkat = nullptr;
    QCheckBox* fHGVerwendetcB = nullptr;
    CPopupAuswahl* frueckwirkAuswahl = nullptr;
    QCheckBox* faggregatcB = nullptr;
    QLabel* fanzMALabel = nullptr;
    QTextEdit* fKommentarTextEdit = nullptr;
    QLabel* fanmerkungtextLabel = nullptr;
    QLabel* fVerursacherLabel = nullptr;
    CLineEdit* HR_NBL = nullptr;
    CComboBox* ftaetigkeitcomboBox = nullptr;
    QSpinBox* fanzMAspinBox = nullptr;
    QLabel* ftaetigkeitLabel = nullptr;
    QLabel* fNBNrLabel = nullptr;
    QLabel* fstoereintrittLabel2 = nullptr;
    QLabel* fHGtextLabel = nullptr;
    QLabel* fstoerauswirkLabel = nullptr;
    CLineEdit* lineEditVerursacher = nullptr;
    CPopupAuswahl* fstoerauswirkBAuswahl = nullptr;
    QLabel* fKommentarLabel = nullptr;
    QTextEdit* fHGtextEdit = nullptr;
    QLabel* fKommentarEingabeZaehlerLabel = nullptr;
    QSpacerItem* spacerItem = nullptr;
};
