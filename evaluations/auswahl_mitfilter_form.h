// Form of the selection dialog with filter: the filter line in its group
// box, the table and the row of buttons (Abbruch, Entfernen, Mitnehmen, OK).
#pragma once

class QDialog;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QTableView;

class ui_auswahl_mitfilter {
public:
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);

    QGridLayout* gridLayout = nullptr;
    QGroupBox* filtergB = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QLineEdit* filterE = nullptr;
    QTableView* tabelle = nullptr;
    QPushButton* AbbruchButton = nullptr;
    QSpacerItem* spacerItem = nullptr;
    QPushButton* EntfernenButton = nullptr;
    QPushButton* MitnehmenButton = nullptr;
    QSpacerItem* spacerItem1 = nullptr;
    QPushButton* OKButton = nullptr;
};
