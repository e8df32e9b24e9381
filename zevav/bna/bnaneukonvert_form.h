// Widgets and layout of the BNetzA transfer dialog.
#pragma once

// Holds pointers to the widgets, layouts and spacers of one dialog, so that the dialog's code can
// reach each control as a member. By Qt's convention for such classes, setupUi builds the controls
// in the given dialog and retranslateUi sets their visible texts, so setupUi has to run first;
// until then the members are null. Forward declarations are enough because the class stores only
// pointers.
class CComboBox;
class QCheckBox;
class QDialog;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QTableView;

class ui_BNAneuKonvert {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    // The class declares no destructor and frees nothing: in Qt a widget dies with its parent, so
    // these pointers must not be used once the dialog is gone.
    QGridLayout* gridLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* dirBNApushButton = nullptr;
    QLineEdit* edirBNAtext = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* textLabel1_3 = nullptr;
    CComboBox* comboJahr = nullptr;
    QLabel* textLabel2 = nullptr;
    CComboBox* comboBetrieb = nullptr;
    QLabel* textLabel3 = nullptr;
    CComboBox* comboNetzNummer = nullptr;
    QLabel* textLabel1_4 = nullptr;
    QLineEdit* fBNAkontrol = nullptr;
    QGroupBox* groupBox1 = nullptr;
    QHBoxLayout* netzeBoxLayout = nullptr;
    QGridLayout* netzeLayout = nullptr;
    QPushButton* button_BNAZusatz = nullptr;
    QPushButton* fBNA_XML = nullptr;
    QPushButton* ButtonKonvDaten = nullptr;
    QTableView* fdateientableView = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* filpushBNADatei = nullptr;
    QGroupBox* groupBox3 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QPushButton* fBNAkonvertsend = nullptr;
    // A spacer is a layout item and no widget; the layout it is added to owns and deletes it.
    QSpacerItem* spacer_senden = nullptr;
    QPushButton* fBNAreset = nullptr;
    QSpacerItem* spacer_reset = nullptr;
    QPushButton* ZeigeCertifikat = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QLabel* textLabel5 = nullptr;
    QLineEdit* tdatumEdit = nullptr;
    QLabel* textLabel6 = nullptr;
    QLineEdit* transaktionsmummerEdit = nullptr;
    QPushButton* statusButton = nullptr;
    QLineEdit* statusEdit = nullptr;
    QSpacerItem* spacer_status = nullptr;
    QPushButton* ButtonDaten = nullptr;
    QSpacerItem* spacer_daten = nullptr;
    QPushButton* ButtonStatus = nullptr;
    QCheckBox* fVerbosecheck = nullptr;
    QCheckBox* fBNAcheck = nullptr;
    QSpacerItem* spacer_unten = nullptr;
    QPushButton* buttonHelp = nullptr;
    QSpacerItem* spacer_knoepfe = nullptr;
    QPushButton* buttonOk = nullptr;
};
