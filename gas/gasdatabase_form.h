// The designer form of the gas database settings page: widgets, layouts,
// sizes and texts only.
#pragma once

// Forward declarations are enough for pointer members; code that uses a widget through this form
// has to include that widget's own header.
class CComboBox;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QSpinBox;
class QWidget;

// Plain holder of pointers without a destructor: it does not delete what it points to. The members
// are null until setupUi has run, so none may be used before that.
class Ui_gasdatabase {
public:
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* lHost = nullptr;
    QLineEdit* eHost = nullptr;
    QLabel* lDB = nullptr;
    QLineEdit* eDB = nullptr;
    QPushButton* filpushButton = nullptr;
    QLabel* lUser = nullptr;
    QLineEdit* eUser = nullptr;
    QLabel* lPass = nullptr;
    QLineEdit* ePass = nullptr;
    QLabel* ldriver = nullptr;
    CComboBox* cDriver = nullptr;
    // A spacer is a layout item and not a widget: it has no parent and belongs to the layout it is
    // added to.
    QSpacerItem* spacer_verbinden = nullptr;
    QPushButton* bConnect = nullptr;
    QCheckBox* xAllesEinlesen = nullptr;
    QCheckBox* xAutoTest = nullptr;
    QSpacerItem* spacer_test_links = nullptr;
    QSpacerItem* spacer_test_rechts = nullptr;
    QLabel* textLabel1 = nullptr;
    QSpinBox* sSQLdebug = nullptr;
    QFrame* line1_3 = nullptr;
    QPushButton* folderButton = nullptr;
    QFrame* line1_3_2 = nullptr;
    QLabel* tl_lock_netze = nullptr;
    QLabel* anz_lock_netze = nullptr;
    QSpacerItem* spacer_unlock = nullptr;
    QPushButton* push_unlock = nullptr;
    QLabel* tl_lock_stoerungen = nullptr;
    QLabel* anz_lock_stoerungen = nullptr;
    QLabel* tl_lock_odorierungen = nullptr;
    QLabel* anz_lock_odorierungen = nullptr;
    QFrame* line1_3_2_2 = nullptr;
    QPushButton* AusfuehrenSQLButton = nullptr;
    QSpacerItem* spacer_skript = nullptr;
    QPushButton* zeige_sql = nullptr;
    QPushButton* clearButton = nullptr;
    QSpacerItem* spacer_loeschen = nullptr;
    QPushButton* push_delete = nullptr;
    QSpacerItem* spacer_unten = nullptr;
    QLabel* folderLabel = nullptr;

    // Creates the widgets on the page, lays them out, sets the tab order
    // and the texts.
    void setupUi(QWidget* seite);
    // Sets the texts anew, for example after a language change; call it after setupUi, which
    // creates the widgets.
    void retranslateUi(QWidget* seite);
};
