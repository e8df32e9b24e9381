// Form of the sewage maintenance page: lock counts and the tabs of locked
// networks, locked faults and data.
#pragma once

class CQTableView;
class QDialog;
class QGridLayout;
class QLabel;
class QTabWidget;
class QWidget;

class Ui_AW_Wartung {
public:
    void setupUi(QDialog* form);
    void retranslateUi(QDialog* form);

    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout_oben = nullptr;
    QLabel* tl_lock_netz = nullptr;
    QLabel* anz_lock_netz = nullptr;
    QLabel* tl_lock_stoe = nullptr;
    QLabel* anz_lock_stoe = nullptr;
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
};

namespace Ui {
class AW_Wartung : public Ui_AW_Wartung {};
}  // namespace Ui
