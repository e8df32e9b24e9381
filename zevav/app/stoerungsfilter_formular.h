// Form of the fault selection filter dialog: the complete widget tree of all
// twelve pages and their texts. No logic: the dialog removes the customer
// pages it does not need, fills the lists and wires the signals.
#pragma once

// Gives the dialog direct access to each widget of the filter form through public pointers. They
// are null until setupUi has run; it creates the widgets, stores them here and calls retranslateUi
// for the texts. The pointers do not own anything: the widgets belong to the dialog passed in and
// vanish with it. Because the Qt classes are only declared here, code that uses a member must
// include the matching Qt header itself.
class QCheckBox;
class QDateTimeEdit;
class QDialog;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QSpinBox;
class QTabWidget;
class QTableView;
class QVBoxLayout;
class QWidget;

// A plain holder, neither a widget nor a QObject. A copy would point to the same widgets, and no
// member may be used after the dialog is destroyed.
class Ui_Stoerungsfilter {
public:
    // Call once, with a non-null dialog that has no layout yet, and before any member is used. It
    // also connects the dialog's slots by name, so a slot called on_buttonSave_clicked needs no
    // connect of its own.
    void setupUi(QDialog* dialog);
    // May be called again when the language changes; it needs setupUi to have run and leaves
    // selections alone.
    void retranslateUi(QDialog* dialog);

    QGridLayout* baseLayout = nullptr;
    // Holds the pages in the order of the numbered sections below, starting at 0. Removing a page
    // moves all later ones down by one, so compare page pointers rather than numbers.
    QTabWidget* tabWidget = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* ButtonClear = nullptr;
    QCheckBox* ffiltercheck = nullptr;
    // Spacers are not QObjects and have no name; the layout they were added to deletes them.
    QSpacerItem* spacerUnten = nullptr;
    QPushButton* ButtonAbbruch = nullptr;
    QPushButton* buttonSave = nullptr;
    QPushButton* buttonFilter = nullptr;

    // 0 "Störungsbeginn"
    QWidget* beginn = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGroupBox* fauswahl = nullptr;
    QVBoxLayout* vboxLayout = nullptr;
    // Start choice of the three exclusive buttons that decide how the beginning of a fault is
    // limited.
    QRadioButton* fanzahlalleButton = nullptr;
    QRadioButton* fzeitbereichButton = nullptr;
    QRadioButton* fzeitfensterButton = nullptr;
    QGroupBox* fgruppezeitbereich = nullptr;
    QGridLayout* beginnLayout_1 = nullptr;
    // Inner grid with the two date rows, nested in beginnLayout_1, which is the one installed on
    // the group box.
    QGridLayout* beginnLayout = nullptr;
    QLabel* textLabel1 = nullptr;
    QDateTimeEdit* fvondateTimeEdit = nullptr;
    QLabel* textLabel1_2 = nullptr;
    QDateTimeEdit* fbisdateTimeEdit = nullptr;
    QGroupBox* fgruppezeitfenster = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QLabel* textLabel1_3 = nullptr;
    // Accepts 1 to 12 and starts at 1.
    QSpinBox* fmonatespinBox = nullptr;
    QCheckBox* cBmonate_zukunft = nullptr;
    QSpacerItem* spacerBeginn = nullptr;

    // 1 "Störungsanlass"
    QWidget* anlass = nullptr;
    QGridLayout* anlassLayout = nullptr;
    // Stands above both cause lists, so it concerns schema A and schema B alike.
    QCheckBox* fanlassallecheckBox = nullptr;
    QGroupBox* groupBoxA_A = nullptr;
    QGridLayout* anlassLayout_1 = nullptr;
    QListWidget* fanlassAlistBox = nullptr;
    QGroupBox* groupBoxA_B = nullptr;
    QGridLayout* anlassLayout_2 = nullptr;
    QListWidget* fanlassBlistBox = nullptr;

    // 2 "Störungsauswirkung"
    QWidget* auswirkung = nullptr;
    QGridLayout* auswirkungLayout = nullptr;
    QCheckBox* fauswirkungallecheckBox = nullptr;
    QGroupBox* groupBoxAuswirkung = nullptr;
    QGridLayout* auswirkungLayout_1 = nullptr;
    QListWidget* fauswirkunglistBox = nullptr;

    // 3 "Fehlerart"
    QWidget* fehlerart = nullptr;
    QGridLayout* fehlerartLayout = nullptr;
    QCheckBox* ffartallecheckBox = nullptr;
    QGroupBox* groupBoxfart = nullptr;
    QGridLayout* fehlerartLayout_1 = nullptr;
    QListWidget* ffartlistBox = nullptr;

    // 4 "Fehlerort"
    QWidget* fehlerort = nullptr;
    QGridLayout* fehlerortLayout = nullptr;
    // Easily confused with fortallecheckBox on the RUSKEL page, which belongs to the table of
    // districts there.
    QCheckBox* ffortallecheckBox = nullptr;
    QGroupBox* groupBoxFE_A = nullptr;
    // The numbering runs crosswise: _2 belongs to the schema A box, _1 to the schema B box.
    QGridLayout* fehlerortLayout_2 = nullptr;
    QListWidget* fortAlistBox = nullptr;
    QGroupBox* groupBoxFE_B = nullptr;
    QGridLayout* fehlerortLayout_1 = nullptr;
    QLabel* textLabelFE1 = nullptr;
    QLabel* textLabelFE2 = nullptr;
    // Locations without stations; the three lists that follow describe stations by type,
    // insulation and position.
    QListWidget* fortBlistBox = nullptr;
    QLabel* textLabelStat = nullptr;
    QListWidget* fortStlistBox = nullptr;
    QLabel* textLabelIso = nullptr;
    QListWidget* fortIsolistBox = nullptr;
    QLabel* textLabelPos = nullptr;
    QListWidget* fortLalistBox = nullptr;

    // 5 "Spannungsgruppe"
    QWidget* spannung = nullptr;
    QGridLayout* spannungLayout = nullptr;
    QCheckBox* fspgallecheckBox = nullptr;
    QGroupBox* groupBoxSpg = nullptr;
    QGridLayout* spannungLayout_1 = nullptr;
    QListWidget* fspglistBox = nullptr;

    // 6 "Ausfallart"
    QWidget* ausfallart = nullptr;
    QGridLayout* ausfallartLayout = nullptr;
    QCheckBox* fausfallallecheckBox = nullptr;
    QGroupBox* groupBoxAusfallart = nullptr;
    QGridLayout* ausfallartLayout_1 = nullptr;
    QListWidget* fausfalllistBox = nullptr;

    // 7 "Sonstiges"
    QWidget* sonstiges = nullptr;
    QGridLayout* sonstigesLayout = nullptr;
    QGroupBox* schaedenbuttonGroup = nullptr;
    QGridLayout* sonstigesLayout_1 = nullptr;
    // In each of the five groups on this page the "alle" button means no filter and is checked at
    // the start.
    QRadioButton* fschaedenalleButton = nullptr;
    QRadioButton* fschaedenJaButton = nullptr;
    QRadioButton* fschaedenNeinButton = nullptr;
    QGroupBox* VUbuttonGroup = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QRadioButton* fVUalleButton = nullptr;
    QRadioButton* fVUJaButton = nullptr;
    QRadioButton* fVUNeinButton = nullptr;
    QGroupBox* SFbuttonGroup = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QRadioButton* fSFalleButton = nullptr;
    // Labelled "Nur Schaltversager", and its counterpart "Keine Schaltversager", where the other
    // groups say Ja and Nein.
    QRadioButton* fSFJaButton = nullptr;
    QRadioButton* fSFNeinButton = nullptr;
    QGroupBox* VDNbuttonGroup = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    QRadioButton* fVDNalleButton = nullptr;
    QRadioButton* fVDNJaButton = nullptr;
    QRadioButton* fVDNNeinButton = nullptr;
    QGroupBox* HGbuttonGroup = nullptr;
    QGridLayout* gridLayout_5 = nullptr;
    QRadioButton* fHGalleButton = nullptr;
    QRadioButton* fHGJaButton = nullptr;
    QRadioButton* fHGNeinButton = nullptr;
    QSpacerItem* spacerSonstiges = nullptr;

    // 8 "MORBRIN"
    QWidget* MORBRINPage = nullptr;
    QGridLayout* morbrinLayout = nullptr;
    QGroupBox* LTGUWbuttonGroup = nullptr;
    QGridLayout* morbrinLayout_1 = nullptr;
    QCheckBox* fLTGUWcheckBox = nullptr;
    QPushButton* fLTGUWButton = nullptr;
    // Shows the text for the chosen key, according to its tooltip. The form leaves it editable.
    QLineEdit* lineEditLTGUW = nullptr;
    QGroupBox* FEauswbuttonGroup = nullptr;
    QGridLayout* morbrinLayout_2 = nullptr;
    QCheckBox* fFEcheckBox = nullptr;
    QPushButton* fFEButton = nullptr;
    QLineEdit* lineEditFE = nullptr;
    QGroupBox* SNamebuttonGroup = nullptr;
    QGridLayout* morbrinLayout_3 = nullptr;
    QCheckBox* fSNamecheckBox = nullptr;
    QPushButton* fSNameButton = nullptr;
    QLineEdit* lineEditSName = nullptr;
    QSpacerItem* spacerMorbrin = nullptr;

    // 9 "Status"
    QWidget* status = nullptr;
    QGridLayout* statusLayout = nullptr;
    QGroupBox* statusauswahl = nullptr;
    QGridLayout* statusLayout_1 = nullptr;
    // The four status buttons do not exclude each other, so read each one separately instead of
    // looking for a single checked button.
    QRadioButton* fstatusalleButton = nullptr;
    QRadioButton* fstatusfehlerButton = nullptr;
    QRadioButton* fstatusformalokButton = nullptr;
    QRadioButton* fstatusokButton = nullptr;
    QSpacerItem* spacerStatus = nullptr;

    // 10 "RUSKEL"
    QWidget* RUSKELPage = nullptr;
    QGridLayout* ruskelLayout = nullptr;
    QGroupBox* netzbereichbuttonGroup = nullptr;
    QGridLayout* ruskelLayout_1 = nullptr;
    // Checked at the start; these four do exclude each other, in contrast to the status buttons.
    QRadioButton* fNBalleButton = nullptr;
    QRadioButton* fNBallgmeinButton = nullptr;
    QRadioButton* fNBstrassenButton = nullptr;
    QRadioButton* fNBkundenButton = nullptr;
    QGroupBox* meldungbuttonGroup = nullptr;
    QGridLayout* MeldLayout = nullptr;
    QCheckBox* fMSallecheckBox = nullptr;
    // The table views of this page and the next get no model here, so they stay empty until the
    // dialog sets one.
    QTableView* fmeldungentableView = nullptr;
    QGroupBox* groupBox8_2 = nullptr;
    QGridLayout* ruskelLayout_2 = nullptr;
    QGroupBox* groupBox9 = nullptr;
    QGridLayout* GemeindeLayout = nullptr;
    QCheckBox* fgemeindeallecheckBox = nullptr;
    QTableView* fgemeindetableView = nullptr;
    QGroupBox* groupBox9_2 = nullptr;
    QGridLayout* OrtsangabeLayout = nullptr;
    // Resets the district table next to it, titled "Ortsteil"; not the check box of the fault
    // location page.
    QCheckBox* fortallecheckBox = nullptr;
    QTableView* forttableView = nullptr;
    QGroupBox* groupBox9_3 = nullptr;
    QGridLayout* StrasseLayout = nullptr;
    QCheckBox* fstrasseallecheckBox = nullptr;
    QTableView* fstrassetableView = nullptr;
    QLabel* textLabel1_4 = nullptr;

    // 11 "PLONDREK"
    QWidget* PLONDREKPage = nullptr;
    QGridLayout* plondrekLayout = nullptr;
    // Contains the table of organisational units, not a network area choice as the name suggests.
    QGroupBox* netzbereichbuttonGroup_2 = nullptr;
    QGridLayout* lVOrgLayout = nullptr;
    QCheckBox* cBOrgalle = nullptr;
    QTableView* lVOrgtableView = nullptr;
    QGroupBox* lVmeldungenGroup = nullptr;
    QGridLayout* lVmeldungenLayout = nullptr;
    QCheckBox* cBMSalle = nullptr;
    QTableView* lVmeldungentableView = nullptr;
    QGroupBox* groupBox8_3 = nullptr;
    QGridLayout* plondrekLayout_2 = nullptr;
    QGroupBox* groupBox9_4 = nullptr;
    QGridLayout* lVOrtLayout = nullptr;
    // The "Kein Filter" box above the district table, although its name lacks the "alle" of its
    // siblings.
    QCheckBox* cBOrt = nullptr;
    QTableView* lVOrttableView = nullptr;
    QLabel* textLabel1_5 = nullptr;
};
