// Form of the switching-centre and protection tab: who recorded the fault,
// the affected customer centre, area service and staff member, the
// earth-fault area, the failure in MW and the protection data.
#pragma once

// Holds the widgets of the tab as plain public pointers, so that the owning tab can connect and
// fill them directly. They are null until setupUi has run; from then on the page passed to it owns
// the widgets through Qt's parent chain, and the pointers are valid only as long as that page
// lives. The class itself frees nothing.
class CComboBox;
class CLineEdit;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QWidget;

class ui_VADRO_OBREKT {
public:
    void setupUi(QWidget* seite);
    // Needs the widgets of setupUi, which calls it at its end.
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout = nullptr;
    QLabel* fschaltlLabel = nullptr;
    CLineEdit* vschaltl = nullptr;
    QLabel* fbearbeiterLabel = nullptr;
    CLineEdit* vbearbeiter = nullptr;
    QLabel* feinsatzLabel = nullptr;
    CComboBox* ceinsatz = nullptr;
    QLabel* fgebietsserviceLabel = nullptr;
    CComboBox* cgebietsservice = nullptr;
    QLabel* fmitarbeiterLabel = nullptr;
    CComboBox* cmitarbeiter = nullptr;
    QLabel* fegebietLabel = nullptr;
    CComboBox* cegebiet = nullptr;
    QLabel* fausfallLabel = nullptr;
    CLineEdit* vausfall = nullptr;
    QGroupBox* groupBoxSchutzdaten = nullptr;
    QGridLayout* schutzLayout = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QCheckBox* checkL1 = nullptr;
    QCheckBox* checkL2 = nullptr;
    QCheckBox* checkL3 = nullptr;
    QCheckBox* checkM = nullptr;
    QCheckBox* checkAUS = nullptr;
    QCheckBox* checkTT1 = nullptr;
    QCheckBox* checkZwang = nullptr;
    QGroupBox* groupBoxUebergriff = nullptr;
    QCheckBox* checkUeber = nullptr;
    CLineEdit* vueber = nullptr;
    QLabel* ffortLabel = nullptr;
    CLineEdit* vfomess = nullptr;
    // Sub-layout inside schutzLayout, which takes it over in setupUi.
    QGridLayout* gridLayout3 = nullptr;
    QCheckBox* checkUSAusl = nullptr;
    QCheckBox* checkDiffSchutz = nullptr;
    QCheckBox* checkSS_Schutz = nullptr;
    QCheckBox* checkKUTstung = nullptr;
    QCheckBox* checkErflProbesch = nullptr;
    QCheckBox* checkBuchholz = nullptr;
    QCheckBox* checkUeberstrTrafo = nullptr;
};
