// Form of the BNetzA gas transfer dialog: output folder; year, operator
// number, net area and control number; the nets with additional data,
// convert and converted data; the transfer to the BNetzA with reset,
// certificate, date, transaction number, status query and status, the
// reports; help and close.
#pragma once

class CComboBox;
class QCheckBox;
class QDialog;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class Ui_BNAGasKonvert {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* dirBNApushButton = nullptr;
    QLineEdit* edirBNAtext = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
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
    QTableView* fdateientableView = nullptr;
    QPushButton* button_BNAZusatz = nullptr;
    QPushButton* fBNA_XML = nullptr;
    QLabel* statusLabel = nullptr;
    QPushButton* ButtonKonvDaten = nullptr;
    QPushButton* filpushBNADatei = nullptr;

    QGroupBox* groupBox3 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QPushButton* fBNAkonvertsend = nullptr;
    QCheckBox* fBNAcheck = nullptr;
    QCheckBox* fVerbosecheck = nullptr;
    QPushButton* fBNAreset = nullptr;
    QPushButton* ZeigeCertifikat = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QLabel* textLabel5 = nullptr;
    QLineEdit* tdatumEdit = nullptr;
    QLabel* textLabel6 = nullptr;
    QLineEdit* transaktionsmummerEdit = nullptr;
    QPushButton* statusButton = nullptr;
    QLineEdit* statusEdit = nullptr;
    QPushButton* ButtonDaten = nullptr;
    QPushButton* ButtonStatus = nullptr;

    QPushButton* buttonHelp = nullptr;
    QPushButton* buttonOk = nullptr;
};
