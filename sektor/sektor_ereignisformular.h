// The widgets that the sectors' event forms with address lists share under
// the same names: report time and taker, the caller's and the fault site's
// address groups (each address part as line edit and as list), the
// take-over button, the report's content and its description. Each
// sector's form builds them in its own layout.
#pragma once

class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CTextEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

struct SSektorEreignisformular {
    // The shared texts under the form's translation context.
    void uebersetze(const char* kontext);

    QLabel* LMeldungszeitpunkt2 = nullptr;
    CDatumLineEdit2* fMeldungszeitpunkt2 = nullptr;
    QPushButton* fMeldungszeitpunkt2pB = nullptr;
    QLabel* LMeldungserfasser = nullptr;
    CLineEdit* fMErfasser = nullptr;
    QFrame* line20 = nullptr;
    QGroupBox* gBAnrufer = nullptr;
    QLabel* LMTelefon = nullptr;
    CLineEdit* fMTelefon = nullptr;
    QLabel* LMName = nullptr;
    CLineEdit* fMName = nullptr;
    QPushButton* fMAnlagepB = nullptr;
    QLabel* LMStrasse = nullptr;
    CLineEdit* fMStrasse = nullptr;
    CComboBox* fMStrasseCombo = nullptr;
    CLineEdit* fMHausnummer = nullptr;
    QLabel* LPLZOrt = nullptr;
    CLineEdit* fMPLZ = nullptr;
    CLineEdit* fMOrt = nullptr;
    CComboBox* fMPLZCombo = nullptr;
    CComboBox* fMOrtCombo = nullptr;
    QLabel* LPLZOrtsteil = nullptr;
    CLineEdit* fMOrtsteil = nullptr;
    CComboBox* fMOrtsteilCombo = nullptr;
    QGroupBox* gBStoerungsort = nullptr;
    QLabel* LSName = nullptr;
    CLineEdit* fSName = nullptr;
    QPushButton* fSAnlagepB = nullptr;
    QLabel* LSStrasse = nullptr;
    CLineEdit* fSStrasse = nullptr;
    CComboBox* fSStrasseCombo = nullptr;
    CLineEdit* fSHausnummer = nullptr;
    QLabel* LSPLZOrt = nullptr;
    CLineEdit* fSPLZ = nullptr;
    CLineEdit* fSOrt = nullptr;
    CComboBox* fSPLZCombo = nullptr;
    CComboBox* fSOrtCombo = nullptr;
    CComboBox* fSOrtsteilCombo = nullptr;
    CLineEdit* fSOrtsteil = nullptr;
    QLabel* LSPLZOrtsteil = nullptr;
    QPushButton* fuebernehmenAnruferpB = nullptr;
    QFrame* line19 = nullptr;
    QLabel* fminhaltklassLabel = nullptr;
    CComboBox* eInhaltMeldung = nullptr;
    QLabel* LMeldungstext = nullptr;
    CTextEdit* fMeldungstext = nullptr;
};
