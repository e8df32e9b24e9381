// Form of the DVGW gas transfer dialog: output folder, year, operator and
// portal login; the contact person; one line per kind of data sent to or
// read from the portal, status check and release, information line and
// options; help and close.
#pragma once

// Forward declarations are enough here because the form holds only pointers. Code that calls into
// a widget has to include that widget's header itself.
class CComboBox;
class CLineEdit;
class QCheckBox;
class QDialog;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;

// Plain holder of widget pointers. They all start as nullptr, so a member read before setupUi has
// run is null and not garbage. There is no destructor: deleting the form object frees no widget,
// and copying it copies only the addresses.
class Ui_DVGWGasKonvert {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout_3 = nullptr;
    QPushButton* dirDVGWpushButton = nullptr;
    QLineEdit* edirDVGWtext = nullptr;
    QLabel* textLabel1_3 = nullptr;
    CComboBox* comboJahr = nullptr;
    QLabel* textLabel2 = nullptr;
    CComboBox* comboBetrieb = nullptr;
    QLabel* labeluser = nullptr;
    QLineEdit* fDVGWuser = nullptr;
    QLabel* textLabel1_4 = nullptr;
    QLineEdit* fDVGWpass = nullptr;

    QGroupBox* kontaktBox = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLabel* LName = nullptr;
    // Name and telephone of the contact person; SendeEreignisHausanschluss_slot refuses to send
    // while either of the two texts is empty.
    CLineEdit* fNameE = nullptr;
    QLabel* LTelefon = nullptr;
    CLineEdit* fTelefonE = nullptr;

    QGroupBox* sendenBox = nullptr;
    QGridLayout* gridLayout = nullptr;
    // The rows of this box follow one naming pattern: Sende_ is the send button, Datum_ the line
    // showing a date as text, and Lese_ the read button for the same kind of data.
    QPushButton* Sende_BestandHA = nullptr;
    QLabel* textLabel5 = nullptr;
    QLineEdit* Datum_BestandHA = nullptr;
    QPushButton* Lese_BestandHA = nullptr;
    QPushButton* Sende_BestandDsoLe16 = nullptr;
    QLabel* textLabel5_5 = nullptr;
    QLineEdit* Datum_BestandDsoLe16 = nullptr;
    QPushButton* Lese_BestandDsoLe16 = nullptr;
    QPushButton* Sende_BestandDsoGt16 = nullptr;
    QLabel* textLabel5_4 = nullptr;
    QLineEdit* Datum_BestandDsoGt16 = nullptr;
    QPushButton* Lese_BestandDsoGt16 = nullptr;
    QPushButton* Sende_BestandGasTechnischeAnlagen = nullptr;
    QLabel* textLabel5_6 = nullptr;
    QLineEdit* Datum_BestandGasTechnischeAnlagen = nullptr;
    QPushButton* Lese_BestandGasTechnischeAnlagen = nullptr;
    QFrame* line_4 = nullptr;
    QPushButton* Sende_EreignisHausanschluss = nullptr;
    QLabel* textLabel5_7 = nullptr;
    QLineEdit* Datum_EreignisHausanschluss = nullptr;
    QPushButton* LeseHausanschluss = nullptr;
    // A spacer is a layout item and not a widget, so it has no parent widget; the layout it is
    // added to owns it.
    QSpacerItem* spacer_gta = nullptr;
    QPushButton* LeseGasTechnischeAnlage = nullptr;
    QSpacerItem* spacer_kunde = nullptr;
    QPushButton* LeseKundenanlage = nullptr;
    QFrame* line = nullptr;
    QPushButton* Sende_BNADaten = nullptr;
    QLabel* label = nullptr;
    QLineEdit* TransNr = nullptr;
    QPushButton* Lese_VuGas = nullptr;
    QPushButton* Sende_Oderierung = nullptr;
    QSpacerItem* spacer_odo = nullptr;
    QPushButton* Rufe_Freigabe = nullptr;
    QFrame* line_5 = nullptr;
    QLabel* SOAPInfo = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    // The slots for the two check boxes, verbose_slot and testsystem_slot, get the state as a
    // number and take only 2, fully checked, as on.
    QCheckBox* fVerbosecheck = nullptr;
    QCheckBox* fTestsystem = nullptr;
    QSpacerItem* spacer_optionen = nullptr;
    QPushButton* ZeigeCertifikat = nullptr;
    QFrame* line_3 = nullptr;
    QPushButton* Pruefe_Status = nullptr;
    QLineEdit* Datum_Status = nullptr;
    QLabel* textLabel9 = nullptr;
    QLineEdit* Datum_Odorierung = nullptr;
    QLabel* textLabelodo = nullptr;
    QLineEdit* Datum_BNADaten = nullptr;
    QLabel* textLabel6 = nullptr;

    QSpacerItem* spacer_unten = nullptr;
    QPushButton* buttonHelp = nullptr;
    QSpacerItem* spacer_knoepfe = nullptr;
    QPushButton* buttonOk = nullptr;
};

// The web address of the portal's test system shown with fTestsystem
// ("/DVGW/Soap_ent").
QString gib_dvgw_testsystem_adresse();
