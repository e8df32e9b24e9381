// Form of the HUVANTO generator dialog: network line, station filter,
// station table, and the frame with begin, end, duration, switching order,
// network users and the buttons.
#pragma once

// Collects the pointers to the widgets and layouts of one dialog, so that the dialog's code can
// reach them by name. Forward declarations suffice because the class stores nothing but pointers;
// code that calls into a widget needs that widget's own header. The class defines no destructor,
// so destroying it deletes no widget, and a copy of it would point at the same widgets.
class CComboBox;
class CDatumLineEdit;
class CLineEdit;
class CZeitLineEdit;
class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

class CVuGeneratorHuvantoForm {
public:
    void setupUi(QWidget* dialog);
    void retranslateUi(QWidget* dialog);

    // These members are null from construction on, so a slot or helper that can run before setupUi
    // has to test them first.
    QGridLayout* gridLayout_2 = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QLabel* netzLabel = nullptr;
    QLabel* netzanzeigeLabel = nullptr;
    QLabel* fnetznameLabel = nullptr;
    QLabel* itemLabel = nullptr;
    QLabel* itemValue = nullptr;
    QGroupBox* groupBox2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* fuwswLabel = nullptr;
    CComboBox* cuwswBox = nullptr;
    QLabel* fversorgLabel = nullptr;
    CComboBox* cversorgBox = nullptr;
    QLabel* fstkabkLabel = nullptr;
    CComboBox* cstkabkBox = nullptr;
    QLabel* fstkbezLabel = nullptr;
    CComboBox* fstkbezeichnungBox = nullptr;
    QLabel* LBezeichnung = nullptr;
    CLineEdit* BezeichnunglE = nullptr;
    QTableView* tableView = nullptr;
    QFrame* frame6 = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* HinweistextLabel = nullptr;
    QLabel* gesSrLabel = nullptr;
    QLabel* fgesSrLabel = nullptr;
    QLabel* gesNBLabel = nullptr;
    CLineEdit* fgesNBlineEdit = nullptr;
    QLabel* BerNBLabel = nullptr;
    QCheckBox* fberNBCheck = nullptr;
    QGridLayout* layout25 = nullptr;
    QLabel* begintextLabel = nullptr;
    CDatumLineEdit* fendeDatumEdit = nullptr;
    QLabel* begintextLabel_2 = nullptr;
    CDatumLineEdit* fbeginDatumEdit = nullptr;
    QLabel* endtextLabel = nullptr;
    QLabel* endtextLabel_2 = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    QLabel* schaltauftragLabel = nullptr;
    CComboBox* fschaltauftragcomboBox = nullptr;
    QGridLayout* gridLayout3 = nullptr;
    // The duration has a CZeitLineEdit while begin and end use CDatumLineEdit, so a helper typed
    // for one does not accept the other.
    CZeitLineEdit* fvudauer_anz = nullptr;
    QLabel* vudauertextLabel_2 = nullptr;
    QLabel* vudauertextLabel = nullptr;
    QPushButton* pfilternButton = nullptr;
    QPushButton* pokButton = nullptr;
    QPushButton* pbreakButton = nullptr;
    QCheckBox* fVU3MinCheck = nullptr;
};
