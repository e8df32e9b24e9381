// The widgets of the gas report window: one row of selections and buttons
// above the report table; the report hides what its mode does not use.
#pragma once

class CComboBox;
class CQTableView;
class QCheckBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

class Ui_GasTagesBericht {
public:
    QGridLayout* gridLayout = nullptr;
    QCheckBox* fZeitbereich = nullptr;
    CComboBox* JahrcB = nullptr;
    CComboBox* MonatcB = nullptr;
    QLabel* fvonLabel = nullptr;
    QDateEdit* fvondatum = nullptr;
    QLabel* fbisLabel = nullptr;
    QDateEdit* fbisdatum = nullptr;
    QPushButton* pushRefresh = nullptr;
    QPushButton* pushExport = nullptr;
    CQTableView* listView = nullptr;

    void setupUi(QWidget* fenster);
    void retranslateUi(QWidget* fenster);
};
