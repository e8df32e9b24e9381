// Form of the stage generator dialog: network and voltage level, the
// station filter, the station table, begin, end and duration, and the
// filter, take-over and cancel buttons.
#pragma once

// Gives the dialog code direct access to the generator form's widgets through public pointers. A
// dialog calls setupUi once on itself, which fills the pointers, and can call retranslateUi
// afterwards to renew the texts. Forward declarations are enough here because the form stores
// pointers only; code that uses a widget includes its header.
class CComboBox;
class CDatumLineEdit;
class CZeitLineEdit;
class QDialog;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The form deletes nothing: the widgets and layouts go with the dialog, after which these pointers
// dangle.
class CVuGeneratorForm {
public:
    void setupUi(QDialog* dialog);
    // Needs a finished setupUi, since the pointers are null before it.
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout3 = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QLabel* netzLabel = nullptr;
    QLabel* netzanzeigeLabel = nullptr;
    QLabel* fnetznameLabel = nullptr;
    QLabel* itemLabel = nullptr;
    QLabel* itemValue = nullptr;
    QGroupBox* groupBox2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fuwswLabel = nullptr;
    QLabel* fstkabkLabel = nullptr;
    CComboBox* cstkabkBox = nullptr;
    CComboBox* cuwswBox = nullptr;
    QLineEdit* fstkbezeichnungEdit = nullptr;
    QGroupBox* groupBox3 = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QTableView* tableView = nullptr;
    QFrame* frame6 = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    QPushButton* fawdate = nullptr;
    QPushButton* faktTime = nullptr;
    QGridLayout* layout25 = nullptr;
    QLabel* begintextLabel = nullptr;
    CDatumLineEdit* fbeginDatumEdit = nullptr;
    QLabel* endtextLabel = nullptr;
    CDatumLineEdit* fendeDatumEdit = nullptr;
    QLabel* begintextLabel_2 = nullptr;
    QLabel* endtextLabel_2 = nullptr;
    QGridLayout* gridLayout4 = nullptr;
    QLabel* vudauertextLabel = nullptr;
    CZeitLineEdit* fvudauer_anz = nullptr;
    QLabel* vudauertextLabel_2 = nullptr;
    QPushButton* pfilternButton = nullptr;
    QLabel* HinweistextLabel = nullptr;
    QPushButton* pokButton = nullptr;
    QPushButton* pbreakButton = nullptr;
};
