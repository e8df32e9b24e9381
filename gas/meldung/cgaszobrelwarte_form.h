// Form of the gas control-room quick-entry window: the button bar, the net
// the record belongs to, the core data of the message (time, clerk, caller
// or fault location address, content, description, first forwarding) and
// the line of missing mandatory entries.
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
class QTextEdit;
class QWidget;

class ui_gaszobrelwartewidget {
public:
    void setupUi(QWidget* fenster);
    void retranslateUi(QWidget* fenster);

    QGridLayout* gridLayout_3 = nullptr;
    QLabel* pixmapLabel = nullptr;
    QPushButton* fstoerungButton = nullptr;
    QPushButton* fquit = nullptr;

    QGroupBox* groupBox2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fnetzbetrtxtLabel = nullptr;
    QLabel* fnetzbetrnr = nullptr;
    QLabel* fnetztxtLabel = nullptr;
    QLabel* fnetznmr = nullptr;
    QLabel* fberichtjahrtxtLabel = nullptr;
    QLabel* fberichtjahr = nullptr;

    QGroupBox* groupBox3 = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QLabel* textLabel7 = nullptr;
    CDatumLineEdit2* fMeldungseingang = nullptr;
    QPushButton* fMeldungseingangpB = nullptr;
    QLabel* textLabel6 = nullptr;
    CComboBox* feAnwender = nullptr;
    QLabel* telefonLabel = nullptr;
    CLineEdit* fstelefon = nullptr;
    QLabel* bereichLabel = nullptr;
    CLineEdit* fbereich = nullptr;
    QLabel* mailLabel = nullptr;
    CLineEdit* fsmail = nullptr;
    QFrame* line46_3_2 = nullptr;
    QLabel* fstoernmrLabel = nullptr;
    QLabel* fstoernmrt = nullptr;
    QLabel* LMeldeadresse = nullptr;
    QLabel* LMTelefon = nullptr;
    CLineEdit* fTelefon = nullptr;
    QLabel* LMName = nullptr;
    CLineEdit* fName = nullptr;
    QLabel* LMFirma = nullptr;
    CLineEdit* fFirma = nullptr;
    QLabel* LMStrasse = nullptr;
    CLineEdit* fStrasse = nullptr;
    CLineEdit* fHausnummer = nullptr;
    QLabel* LPLZOrt = nullptr;
    CLineEdit* fPLZ = nullptr;
    CLineEdit* fOrt = nullptr;
    QLabel* fminhaltklassLabel = nullptr;
    CPopupAuswahl* fminhaltAuswahl = nullptr;
    QLabel* LkritMeldung = nullptr;
    QLabel* LMeldungstext = nullptr;
    QTextEdit* fMeldungstext = nullptr;
    QLabel* fbeschreibungLabel = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    CLineEdit* fan1 = nullptr;
    CComboBox* ean1 = nullptr;
    QLabel* Lum1 = nullptr;
    CDatumLineEdit2* fum1 = nullptr;
    QPushButton* fan1pB = nullptr;
    QPushButton* fan1C = nullptr;

    QLabel* LMeldung = nullptr;
};
