// Form of the report intake page: when the report came in and who took it,
// the caller's and the fault location's address blocks, the take-over
// button, the network operator, the content and the description.
#pragma once

// Holds pointers to the widgets, layouts and spacers of the report intake page, which the page's
// code uses directly. All are null until setupUi has created them on the given widget;
// retranslateUi then only writes their texts and can run again later. The form deletes nothing
// itself: the Qt parents and layouts own the objects, so the pointers are valid only as long as
// the page lives.
class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTextEdit;
class QWidget;

class ui_Ereignis {
public:
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    CLineEdit* fMErfasser = nullptr;
    QLabel* LMeldungszeitpunkt2 = nullptr;
    QLabel* LMeldungserfasser = nullptr;
    QSpacerItem* spacer1 = nullptr;
    QPushButton* fMeldungszeitpunkt2pB = nullptr;
    CDatumLineEdit2* fMeldungszeitpunkt2 = nullptr;
    QSpacerItem* spacer2 = nullptr;
    QFrame* line20 = nullptr;
    // Panel of the caller: its inputs begin with fM, those of the fault location in frame8 with
    // fS.
    QFrame* frame7 = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    CComboBox* fMOrtsteilCombo = nullptr;
    QLabel* LPLZOrtsteil = nullptr;
    CComboBox* fMOrtCombo = nullptr;
    CComboBox* fMStrasseCombo = nullptr;
    CLineEdit* fMName = nullptr;
    QLabel* LMTelefon = nullptr;
    QLabel* LMStrasse = nullptr;
    QLabel* LMName = nullptr;
    QLabel* LPLZOrt = nullptr;
    CComboBox* fMPLZCombo = nullptr;
    CLineEdit* fMHausnummer = nullptr;
    QLabel* LMeldeadresse = nullptr;
    CLineEdit* fMTelefon = nullptr;
    QFrame* frame8 = nullptr;
    QGridLayout* gridLayout3 = nullptr;
    CComboBox* fSStrasseCombo = nullptr;
    QLabel* LSPLZOrt = nullptr;
    CComboBox* fSOrtCombo = nullptr;
    CComboBox* fSOrtsteilCombo = nullptr;
    QLabel* LSPLZOrtsteil = nullptr;
    QLabel* LSOrt = nullptr;
    CComboBox* fSPLZCombo = nullptr;
    QLabel* LSStrasse = nullptr;
    CLineEdit* fSHausnummer = nullptr;
    QLabel* LSName = nullptr;
    CLineEdit* fSName = nullptr;
    QSpacerItem* spacer3 = nullptr;
    // Stands between the two panels in the tab order as well as on the page.
    QPushButton* fuebernehmenAnruferpB = nullptr;
    QSpacerItem* spacer4 = nullptr;
    QFrame* line19 = nullptr;
    QLabel* LEVU = nullptr;
    CComboBox* fnbCombo = nullptr;
    QSpacerItem* spacer5 = nullptr;
    QLabel* fminhaltklassLabel = nullptr;
    CComboBox* eInhaltMeldung = nullptr;
    QLabel* LMeldungstext = nullptr;
    QTextEdit* fMeldungstext = nullptr;
    QSpacerItem* spacer6 = nullptr;

    // Builds everything and calls retranslateUi itself, so no separate first call is needed.
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);
};
