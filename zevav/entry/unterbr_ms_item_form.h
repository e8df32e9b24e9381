// Form of the medium-voltage interruption row: the value line, the
// transformer-station and municipality lines of customer version 1, the
// station line and the group box of the customer sub-row.
#pragma once

// Keeps pointers to the widgets and grids of one row, so that other code can reach them after
// setupUi has built them on a host widget. The caller runs setupUi first; retranslateUi then only
// renews the texts of what exists. The widget types are used here through pointers alone, so
// forward declarations are enough.
class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class CPushButton;
class CZeitLineEdit;
class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Owns nothing and is no widget itself: destroying the form leaves the widgets alive, while
// destroying the host leaves these pointers dangling. Until setupUi has run they are all null.
class CUnterbrMSItemForm {
public:
    void setupUi(QWidget* zeile);
    void retranslateUi(QWidget* zeile);

    QGridLayout* gridLayout_3 = nullptr;
    QPushButton* fdeleteButton = nullptr;
    QFrame* line4 = nullptr;
    // Its rows 0 to 3 hold the next four grids in the order of their declaration, row 4 holds
    // groupBox.
    QGridLayout* gridLayout_2 = nullptr;

    QGridLayout* gridLayout = nullptr;
    QLabel* fnrtextLabel = nullptr;
    QCheckBox* fvdnrelCheck = nullptr;
    CDatumLineEdit2* fbeginDatumEdit2 = nullptr;
    CDatumLineEdit2* fendeDatumEdit2 = nullptr;
    CLineEdit* funtrNKlineEdit = nullptr;
    QLabel* funtrKmintextLabel = nullptr;
    CLineEdit* funtrSrLineEdit = nullptr;
    QLabel* fmvamintextLabel = nullptr;
    CLineEdit* funtrStatlineEdit = nullptr;
    QLabel* fstattextLabel = nullptr;
    // Created disabled; code that wants input here has to enable it.
    CZeitLineEdit* fvudauer_anz = nullptr;
    CComboBox* fVUartcomboBox = nullptr;
    QLineEdit* fstatlineEdit = nullptr;
    CComboBox* combo_service = nullptr;

    QGridLayout* layoutVADRO1 = nullptr;
    QLabel* TSNumLabel = nullptr;
    QLineEdit* fnumlineEdit = nullptr;
    QLabel* TSNameLabel = nullptr;
    QLineEdit* fnamelineEdit = nullptr;
    QLabel* TSTypLabel = nullptr;
    CComboBox* ftstypcomboBox = nullptr;
    QLabel* trnameLabel = nullptr;
    QLineEdit* trnamelineEdit = nullptr;
    QLabel* trtypLabel = nullptr;
    CComboBox* ftrafotypcomboBox = nullptr;

    QGridLayout* layoutVADRO2 = nullptr;
    QLabel* gemeindeLabel = nullptr;
    QLineEdit* gemeindeschluessellineEdit = nullptr;
    QLineEdit* gemeindelineEdit = nullptr;
    QLabel* LVNameLabel = nullptr;
    QLineEdit* fLVEdit = nullptr;
    QLabel* LVNrLabel = nullptr;
    QLineEdit* fLVnrEdit = nullptr;
    QLabel* brancheLabel = nullptr;
    QLineEdit* fbrancheEdit = nullptr;

    QGridLayout* gridLayout1 = nullptr;
    QLabel* fstkennungLabel = nullptr;
    CPushButton* fstkennungButton = nullptr;
    QLineEdit* fstkennungEdit = nullptr;
    QLabel* fsttextLabel = nullptr;
    QLineEdit* fsttextEdit = nullptr;
    QLabel* fegebiettextLabel = nullptr;
    QLineEdit* fegebietEdit = nullptr;
    QLabel* spgtextLabel = nullptr;
    QLineEdit* fspgEdit = nullptr;

    // setupUi gives it no layout, no children and an empty title.
    QGroupBox* groupBox = nullptr;
};
