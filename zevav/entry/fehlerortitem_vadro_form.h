// Form of the Vadro fault-location item: the place of the fault (substation,
// circuit, earth-fault area, stations, postcode and municipality, SAP
// numbers) beside the item's number, and below it the protection data.
#pragma once

// Holds the pointers to the widgets of the Vadro item, which setupUi creates and retranslateUi
// labels. Forward declarations are enough because the class stores nothing but pointers; code that
// uses a widget must include its header itself.
class CLineEdit;
class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// A plain holder without a destructor: the widgets belong to their Qt parents, so the pointers
// dangle once the item is deleted.
class CFehlerortItemVadroForm {
public:
    // Fills every pointer below and calls retranslateUi itself at the end.
    void setupUi(QWidget* item);
    // Needs a finished setupUi; it can be called again after a language change, but it also resets
    // the text of the line edits for the place.
    void retranslateUi(QWidget* item);

    QGridLayout* gridLayout = nullptr;
    QLabel* fnrLabel = nullptr;
    QFrame* line1 = nullptr;
    QGridLayout* ortLayout = nullptr;
    QPushButton* fuwkennButton = nullptr;
    QLineEdit* fuwkennEdit = nullptr;
    QPushButton* fuwnameButton = nullptr;
    QLineEdit* fuwnameEdit = nullptr;
    QLabel* spgtextLabel = nullptr;
    QLineEdit* fspgEdit = nullptr;
    QPushButton* fstkbezButton = nullptr;
    QLineEdit* fstkbezeichnungEdit = nullptr;
    QPushButton* fegebietButton = nullptr;
    QLineEdit* fegebietEdit = nullptr;
    QPushButton* fzwischenstatButton = nullptr;
    QLineEdit* fzwischenstatEdit = nullptr;
    QPushButton* fundstatButton = nullptr;
    QLineEdit* fundstatEdit = nullptr;
    QLineEdit* fo1kenn = nullptr;
    QLineEdit* fo2kenn = nullptr;
    QLabel* LPLZ = nullptr;
    QLineEdit* fPLZEdit = nullptr;
    QLineEdit* fGemeindeschluesselEdit = nullptr;
    QLineEdit* fGemeindeEdit = nullptr;
    QLabel* LSAP_BFMeldungsnummer = nullptr;
    QLineEdit* fSAPBFMeldungsnummerEdit = nullptr;
    QLabel* LSAP_BNMeldungsnummer = nullptr;
    QLineEdit* fSAPBNMeldungsnummerEdit = nullptr;

    // Parent of the protection check boxes; disabling or hiding it affects them all at once.
    QGroupBox* groupBoxSchutzdaten = nullptr;
    QCheckBox* checkL1 = nullptr;
    QCheckBox* checkL2 = nullptr;
    QCheckBox* checkL3 = nullptr;
    QCheckBox* checkM = nullptr;
    QCheckBox* checkAUS = nullptr;
    QCheckBox* checkTT1 = nullptr;
    QCheckBox* checkZwang = nullptr;
    // Nested inside groupBoxSchutzdaten, with its check box and text field as children.
    QGroupBox* groupBoxUebergriff = nullptr;
    QCheckBox* checkUeber = nullptr;
    CLineEdit* vueber = nullptr;
    QLabel* ffortLabel = nullptr;
    CLineEdit* vfehlerorter = nullptr;
    QCheckBox* checkUSAusl = nullptr;
    QCheckBox* checkDiffSchutz = nullptr;
    QCheckBox* checkSS_Schutz = nullptr;
    QCheckBox* checkAWE = nullptr;
    QCheckBox* checkErflProbesch = nullptr;
    QCheckBox* checkBuchholz = nullptr;
    QCheckBox* checkUeberstrTrafo = nullptr;
};
