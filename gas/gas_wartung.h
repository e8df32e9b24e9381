// Form of the gas maintenance page: lock counts, the button that creates
// the operator table, and the tabs of locked nets, locked faults, data and
// operators.
#pragma once

class CQTableView;
class QDialog;
class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;

class Ui_Gas_Wartung {
public:
    void setupUi(QDialog* form);
    void retranslateUi(QDialog* form);

    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout_oben = nullptr;
    QLabel* tl_lock_netz = nullptr;
    QLabel* anz_lock_netz = nullptr;
    QLabel* tl_lock_stoe = nullptr;
    QLabel* anz_lock_stoe = nullptr;
    QPushButton* pErzeugeNBTabelle = nullptr;
    QTabWidget* tab_subwartung = nullptr;
    QWidget* tab_lock_netz = nullptr;
    QGridLayout* gridLayout_netz = nullptr;
    CQTableView* listViewNetze = nullptr;
    QLabel* textLabel1 = nullptr;
    QWidget* tab_lock_stoe = nullptr;
    QGridLayout* gridLayout_stoe = nullptr;
    CQTableView* listViewStoer = nullptr;
    QLabel* textLabel1_3 = nullptr;
    QWidget* tab_daten = nullptr;
    QWidget* tab_NB = nullptr;
    QGridLayout* gridLayout_NB = nullptr;
    QTableView* tableViewNB = nullptr;
};

namespace Ui {
class Gas_Wartung : public Ui_Gas_Wartung {};
}  // namespace Ui
