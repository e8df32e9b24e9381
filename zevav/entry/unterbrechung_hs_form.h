// Form of the high-voltage supply-interruption row: a value line (number,
// relevance, begin, end, active power, MW-minutes, works load, duration,
// stage type, station), a transformer line and a station line.
#pragma once

// Gives other code named access to the widgets that setupUi creates on a host widget, arranged in
// three lines with a grid each. setupUi has to come first, since retranslateUi writes to the
// widgets through these pointers. Forward declarations suffice because only pointers are held.
class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CZeitLineEdit;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The widgets belong to the host passed to setupUi, so this object does not delete them, and its
// pointers dangle once the host is gone.
class ui_CUnterbrHSItem {
public:
    void setupUi(QWidget* item);
    void retranslateUi(QWidget* item);

    QGridLayout* gridLayout_3 = nullptr;
    // Joins the next three grids as its rows 0 to 2; gridLayout_3 is the host's own layout.
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    QPushButton* fdeleteButton = nullptr;
    QFrame* line4 = nullptr;
    QLabel* fnrtextLabel = nullptr;
    QCheckBox* fvdnrelCheck = nullptr;
    CDatumLineEdit2* fbeginDatumEdit2 = nullptr;
    CDatumLineEdit2* fendeDatumEdit2 = nullptr;
    CLineEdit* funtrWirklineEdit = nullptr;
    QLabel* funtrwmmintextLabel = nullptr;
    CLineEdit* flastvorStoerungE = nullptr;
    CZeitLineEdit* fvudauer_anz = nullptr;
    CComboBox* fVUartcomboBox = nullptr;
    CLineEdit* fstatlineEdit = nullptr;
    QLabel* Ltrname = nullptr;
    QLineEdit* ftrnameEdit = nullptr;
    QLabel* Ltrtyp = nullptr;
    CComboBox* ftrafotypcomboBox = nullptr;
    QLabel* Linstsr = nullptr;
    CLineEdit* finstsrEdit = nullptr;
    QLabel* LMW = nullptr;
    QLabel* finstSchein = nullptr;
    QLabel* fstkennungLabel = nullptr;
    CComboBox* fstkennungBox = nullptr;
    QLineEdit* fstkennunglineEdit = nullptr;
    QLabel* fsttextLabel = nullptr;
    QPushButton* fsttextButton = nullptr;
    QLineEdit* fsttextEdit = nullptr;
    QLabel* spgtextLabel = nullptr;
    QLineEdit* fspgEdit = nullptr;
};
