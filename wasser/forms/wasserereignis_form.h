// Form of the water event page: report time and who took it, the service
// time, the caller's and the fault site's addresses (each address part as
// line edit and as list), the report's content and its description. No
// behaviour; the page shows, fills and connects the widgets.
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

class ui_WasserEreignis {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout_12 = nullptr;
    QGridLayout* gridLayout_11 = nullptr;
    QLabel* LMeldungszeitpunkt2 = nullptr;
    CDatumLineEdit2* fMeldungszeitpunkt2 = nullptr;
    QPushButton* fMeldungszeitpunkt2pB = nullptr;
    QSpacerItem* spacerZeit = nullptr;
    QLabel* LMeldungserfasser = nullptr;
    CComboBox* eMErfasser = nullptr;
    CLineEdit* fMErfasser = nullptr;
    QSpacerItem* spacerOben = nullptr;
    QLabel* LServicezeit = nullptr;
    CComboBox* fcBServicezeit = nullptr;
    QFrame* line20 = nullptr;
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
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* LPLZOrtsteil = nullptr;
    CLineEdit* fMOrtsteil = nullptr;
    CComboBox* fMOrtsteilCombo = nullptr;
    QGroupBox* gBStoerungsort = nullptr;
    QGridLayout* gridLayout_14 = nullptr;
    QPushButton* fAnlagepB = nullptr;
    QLabel* LAnlage = nullptr;
    QGridLayout* gridLayout_8 = nullptr;
    QLabel* LSName = nullptr;
    CLineEdit* fSName = nullptr;
    QPushButton* fSAnlagepB = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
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
    QGridLayout* gridLayout_4 = nullptr;
    CComboBox* fSOrtsteilCombo = nullptr;
    CLineEdit* fSOrtsteil = nullptr;
    QLabel* LSPLZOrtsteil = nullptr;
    QSpacerItem* spacerRechts = nullptr;
    QPushButton* fuebernehmenAnruferpB = nullptr;
    QFrame* line19 = nullptr;
    QGridLayout* gridLayout_9 = nullptr;
    QLabel* fminhaltklassLabel = nullptr;
    CComboBox* eInhaltMeldung = nullptr;
    QGridLayout* gridLayout_10 = nullptr;
    QLabel* LMeldungstext = nullptr;
    CTextEdit* fMeldungstext = nullptr;
    QSpacerItem* spacerUnten = nullptr;
};
