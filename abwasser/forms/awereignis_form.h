// Form of the sewage event page: report time and who took it, the caller's
// and the fault site's address groups (each address item as line edit and
// combo box, the page shows one of them), the report's content and its
// description. No behaviour; the page connects and fills the widgets.
#pragma once

class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CTextEdit;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpacerItem;
class QWidget;

class ui_AWEreignis {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_11 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* LMeldungszeitpunkt2 = nullptr;
    CDatumLineEdit2* fMeldungszeitpunkt2 = nullptr;
    QPushButton* fMeldungszeitpunkt2pB = nullptr;
    QSpacerItem* spacer_kopf = nullptr;
    QLabel* LMeldungserfasser = nullptr;
    CLineEdit* fMErfasser = nullptr;
    QSpacerItem* spacer_rechts = nullptr;
    QSpacerItem* spacer_ecke = nullptr;
    QFrame* line20 = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QGroupBox* gBAnrufer = nullptr;
    QGridLayout* gridLayout_13 = nullptr;
    QLabel* LMTelefon = nullptr;
    CLineEdit* fMTelefon = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QLabel* LMName = nullptr;
    CLineEdit* fMName = nullptr;
    QPushButton* fMAnlagepB = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QLabel* LMStrasse = nullptr;
    CLineEdit* fMStrasse = nullptr;
    CComboBox* fMStrasseCombo = nullptr;
    CLineEdit* fMHausnummer = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* LPLZOrt = nullptr;
    CLineEdit* fMPLZ = nullptr;
    CLineEdit* fMOrt = nullptr;
    CComboBox* fMPLZCombo = nullptr;
    CComboBox* fMOrtCombo = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QLabel* LPLZOrtsteil = nullptr;
    CLineEdit* fMOrtsteil = nullptr;
    CComboBox* fMOrtsteilCombo = nullptr;
    QGroupBox* gBStoerungsort = nullptr;
    QGridLayout* gridLayout_12 = nullptr;
    QGridLayout* gridLayout_8 = nullptr;
    QLabel* LSName = nullptr;
    CLineEdit* fSName = nullptr;
    QPushButton* fSAnlagepB = nullptr;
    QGridLayout* gridLayout_9 = nullptr;
    QLabel* LSStrasse = nullptr;
    CLineEdit* fSStrasse = nullptr;
    CComboBox* fSStrasseCombo = nullptr;
    CLineEdit* fSHausnummer = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* LSPLZOrt = nullptr;
    CLineEdit* fSPLZ = nullptr;
    CLineEdit* fSOrt = nullptr;
    CComboBox* fSPLZCombo = nullptr;
    CComboBox* fSOrtCombo = nullptr;
    QGridLayout* gridLayout_10 = nullptr;
    CComboBox* fSOrtsteilCombo = nullptr;
    CLineEdit* fSOrtsteil = nullptr;
    QLabel* LSPLZOrtsteil = nullptr;
    QPushButton* fuebernehmenAnruferpB = nullptr;
    QFrame* line19 = nullptr;
    QLabel* fminhaltklassLabel = nullptr;
    CComboBox* eInhaltMeldung = nullptr;
    QLabel* LMeldungstext = nullptr;
    CTextEdit* fMeldungstext = nullptr;
    QSpacerItem* spacer_unten = nullptr;
};
