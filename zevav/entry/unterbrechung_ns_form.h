// Form of the low-voltage supply-interruption row: a value line (switching
// order, number, relevance, begin, end, customers, customer minutes,
// duration, stage type, station) and a station line.
#pragma once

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

class ui_CUnterbrNSItem {
public:
    void setupUi(QWidget* item);
    void retranslateUi(QWidget* item);

    QGridLayout* gridLayout_4 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QPushButton* fdeleteButton = nullptr;
    QFrame* line4 = nullptr;
    QLabel* schaltauftragLabel = nullptr;
    CComboBox* fschaltauftragcomboBox = nullptr;
    QLabel* fnrtextLabel = nullptr;
    QCheckBox* fvdnrelCheck = nullptr;
    CDatumLineEdit2* fbeginDatumEdit2 = nullptr;
    CDatumLineEdit2* fendeDatumEdit2 = nullptr;
    CLineEdit* funtrNKlineEdit = nullptr;
    QLabel* funtrKmintextLabel = nullptr;
    CZeitLineEdit* fvudauer_anz = nullptr;
    CComboBox* fVUartcomboBox = nullptr;
    QLineEdit* fstatlineEdit = nullptr;
    QLineEdit* fstnumEdit = nullptr;
    QLabel* fstkennungLabel = nullptr;
    QPushButton* fstkennungButton = nullptr;
    QLineEdit* fstkennungEdit = nullptr;
    CComboBox* cBstat1 = nullptr;
    QLabel* fsttextLabel = nullptr;
    QLineEdit* fsttextschluesselEdit = nullptr;
    QLineEdit* fsttextEdit = nullptr;
    CComboBox* cBstat2 = nullptr;
};
