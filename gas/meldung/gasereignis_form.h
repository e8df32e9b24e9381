// Form of the gas event page: reception time and recorder, the caller's and
// the fault location's address groups, the operator, network code and area,
// the message content, alarm level and first-measures confirmation, the
// description and the forwarding row of the first deployment.
#pragma once

class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CPopupAuswahl;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTextEdit;
class QWidget;

// Only a bundle of pointers, null until they are assigned. For customer version 24 the page swaps
// LMeldungserfasser, LMName, fMTelefon, LSTelefon, textLabel1 and textLabel11 for other widgets
// and sets these pointers back to null, so code that can run there must test them before use.
class ui_GasEreignis {
public:
    QGridLayout* gridLayout_4 = nullptr;
    QFrame* fplatzhaltergB = nullptr;
    QGridLayout* gridLayout_13 = nullptr;
    QLabel* LMeldungszeitpunkt2 = nullptr;
    CDatumLineEdit2* fMeldungszeitpunkt2 = nullptr;
    QPushButton* fMeldungszeitpunkt2pB = nullptr;
    QLabel* LMeldungserfasser = nullptr;
    QFrame* line20 = nullptr;
    QGroupBox* gBAnrufer = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    CLineEdit* fMTelefon = nullptr;
    QLabel* LMTelefon = nullptr;
    QLabel* LMFirma = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* LPLZOrt = nullptr;
    CLineEdit* fMPLZ = nullptr;
    CLineEdit* fMOrt = nullptr;
    // The address inputs exist twice, as line edit and as combo box. The page's constructor shows
    // the one that fits the customer version and hides its twin: versions 24 and 27 use the combo
    // boxes in both groups, version 1 only for postcode, town and district of the fault location.
    CComboBox* fMPLZCombo = nullptr;
    CComboBox* fMOrtCombo = nullptr;
    CLineEdit* fMFirma = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QLabel* LPLZOrtsteil = nullptr;
    CLineEdit* fMOrtsteil = nullptr;
    CComboBox* fMOrtsteilCombo = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QLabel* LMStrasse = nullptr;
    CLineEdit* fMStrasse = nullptr;
    CComboBox* fMStrasseCombo = nullptr;
    CLineEdit* fMHausnummer = nullptr;
    CLineEdit* fMName = nullptr;
    QLabel* LMName = nullptr;
    QGroupBox* gBStoerungsort = nullptr;
    QGridLayout* gridLayout_8 = nullptr;
    QLabel* LSTelefon = nullptr;
    // For customer version 24 this shows the number and designation of the chosen station.
    CLineEdit* fSTelefon = nullptr;
    QLabel* LSName = nullptr;
    CLineEdit* fSName = nullptr;
    QLabel* LSFirma = nullptr;
    CLineEdit* fSFirma = nullptr;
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
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* LMeldungstext = nullptr;
    // Its entries run parallel to the page's list of operator numbers and are looked up by index,
    // so sorting or inserting here alone would select the wrong operator.
    CComboBox* fnbCombo = nullptr;
    QLabel* LGebiet = nullptr;
    QLabel* fbestaetigtLabel = nullptr;
    CPopupAuswahl* falarmAuswahl = nullptr;
    // Written to the same record column as fKCCombo; customer version 1 shows the combo box and
    // hides this field.
    CLineEdit* fGebiet = nullptr;
    QLabel* LkritMeldung = nullptr;
    CComboBox* fKCCombo = nullptr;
    QLabel* LGVU = nullptr;
    QTextEdit* fMeldungstext = nullptr;
    CPopupAuswahl* fminhaltAuswahl = nullptr;
    QLabel* LKC = nullptr;
    QLabel* falarmklassLabel = nullptr;
    QLabel* fminhaltklassLabel = nullptr;
    QPushButton* fuebernehmenAnruferpB = nullptr;
    QLabel* fbestaetigtText = nullptr;
    QPushButton* faendernBestaetigungpB = nullptr;
    QFrame* line19 = nullptr;
    QGridLayout* gridLayout_11 = nullptr;
    QLabel* textLabel11 = nullptr;
    QLabel* textBeginngesendet = nullptr;
    QLabel* textLabel1 = nullptr;
    CLineEdit* fan1 = nullptr;
    QPushButton* fan1C = nullptr;
    CDatumLineEdit2* fum1 = nullptr;
    QLabel* Lum1 = nullptr;
    QPushButton* fan1pB = nullptr;
    CLineEdit* fMErfasser = nullptr;

    // Has to run before any member is used, as the page's constructor does with its first
    // statement.
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);
};
