// The form of the network filter dialogs (electricity and the other
// sectors): the kind of filter, the button of the choice, the table of the
// chosen entries and the button row, by object name. Each dialog names and
// sizes itself and adds what differs.
#pragma once

class QDialog;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

class CNetzfilterFormular {
public:
    // Builds the widgets into the dialog, their texts translated in the
    // context kontext.
    void baue_netzfilter_formular(QDialog* dialog, const char* kontext);

    QGridLayout* gridLayout_2 = nullptr;
    QGroupBox* groupBox = nullptr;
    QGridLayout* gridLayout = nullptr;
    QRadioButton* radioFilter1 = nullptr;
    QPushButton* fNetzauswahlButton = nullptr;
    QRadioButton* radioFilter2 = nullptr;
    QRadioButton* radioFilter3 = nullptr;
    QLabel* textLabelTabelle = nullptr;
    QTableView* netzView = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QPushButton* buttonHelp = nullptr;
    QPushButton* ButtonClear = nullptr;
    QPushButton* ButtonAbbruch = nullptr;
    QPushButton* buttonSave = nullptr;
    QPushButton* buttonFilter = nullptr;
};
