// Form of the district-heating event page: report time and who took it, the
// caller's and the fault site's addresses, the report's content and its
// description. No behaviour; the page connects and fills the widgets.
#pragma once

// Forward declarations suffice for the pointers below; code that calls into the widgets must
// include their headers itself.
class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CTextEdit;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

// Holds plain pointers that are null until setupUi has run. The widgets belong to the page through
// Qt's parent relation, so nothing is deleted here, and the pointers must not be used once the
// page is gone.
class ui_FWEreignis {
public:
    // Sets the texts itself through retranslateUi; a separate call is needed only after a change
    // of language.
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    // The layouts are nested: this one lies on the page and contains gridLayout, which in turn
    // contains gridLayout1 with time and recorder.
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* LMeldungszeitpunkt2 = nullptr;
    CDatumLineEdit2* fMeldungszeitpunkt2 = nullptr;
    QPushButton* fMeldungszeitpunkt2pB = nullptr;
    QLabel* LMeldungserfasser = nullptr;
    CLineEdit* fMErfasser = nullptr;
    QFrame* line20 = nullptr;
    QFrame* frame7 = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    QLabel* LMeldeadresse = nullptr;
    QLabel* LMTelefon = nullptr;
    CLineEdit* fMTelefon = nullptr;
    QLabel* LMName = nullptr;
    CLineEdit* fMName = nullptr;
    QLabel* LMStrasse = nullptr;
    CLineEdit* fMStrasse = nullptr;
    CLineEdit* fMHausnummer = nullptr;
    // Belongs to the caller's frame, like LPLZOrtsteil, although both lack the M of their
    // neighbours.
    QLabel* LPLZOrt = nullptr;
    CLineEdit* fMPLZ = nullptr;
    CLineEdit* fMOrt = nullptr;
    QLabel* LPLZOrtsteil = nullptr;
    CLineEdit* fMOrtsteil = nullptr;
    QFrame* frame8 = nullptr;
    QGridLayout* gridLayout3 = nullptr;
    QLabel* LSOrt = nullptr;
    QLabel* LSName = nullptr;
    CLineEdit* fSName = nullptr;
    QLabel* LSStrasse = nullptr;
    CLineEdit* fSStrasse = nullptr;
    CLineEdit* fSHausnummer = nullptr;
    QLabel* LSPLZOrt = nullptr;
    CLineEdit* fSPLZ = nullptr;
    CLineEdit* fSOrt = nullptr;
    QLabel* LSPLZOrtsteil = nullptr;
    CLineEdit* fSOrtsteil = nullptr;
    QPushButton* fuebernehmenAnruferpB = nullptr;
    QFrame* line19 = nullptr;
    QLabel* fminhaltklassLabel = nullptr;
    CComboBox* eInhaltMeldung = nullptr;
    QLabel* LMeldungstext = nullptr;
    CTextEdit* fMeldungstext = nullptr;
};
