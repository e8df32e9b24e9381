// The designer form of the electricity database settings page: widgets,
// layouts, sizes and texts only.
#pragma once

// Declares the set of pointers through which a settings page reaches its widgets. They are null
// until setupUi has built the page, and retranslateUi can then renew the texts at will. Forward
// declarations are enough for pointers, so code that calls a widget's methods must include that
// widget's header itself.
class CComboBox;
class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QSpinBox;
class QWidget;

// Owns nothing and has no destructor: the widgets go with the page passed to setupUi. After that
// the pointers dangle, so an object of this class should not be used beyond the life of its page.
class Ui_stromdatabase {
public:
    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
    QSpacerItem* spacer_verbinden = nullptr;
    QPushButton* bConnect = nullptr;
    QCheckBox* xAutocon = nullptr;
    QSpacerItem* spacer_optionen = nullptr;
    QLabel* textLabel1 = nullptr;
    QSpinBox* sSQLdebug = nullptr;
    QCheckBox* xAutoTest = nullptr;
    QLabel* textFilter = nullptr;
    // Limited to 0 to 2, preset to 2 and disabled by setupUi.
    QSpinBox* xTempTable = nullptr;
    QCheckBox* xEinlesenVU = nullptr;
    QSpacerItem* spacer_vu = nullptr;
    QCheckBox* xVirtuell_in_Real = nullptr;
    QFrame* line1 = nullptr;
    QFrame* line1_3 = nullptr;
    QLabel* tl_lock_netz = nullptr;
    // Shows a placeholder word until a count is set.
    QLabel* anz_lock_netz = nullptr;
    QLabel* tl_lock_region = nullptr;
    QLabel* anz_lock_region = nullptr;
    QLabel* tl_lock_standort = nullptr;
    QLabel* anz_lock_standort = nullptr;
    QLabel* tl_lock_struktur = nullptr;
    QLabel* anz_lock_struktur = nullptr;
    QLabel* tl_lock_stoe = nullptr;
    QLabel* anz_lock_stoe = nullptr;
    QSpacerItem* spacer_unlock = nullptr;
    QPushButton* push_unlock = nullptr;
    QLabel* tl_lock_schaeden = nullptr;
    QLabel* anz_lock_schaeden = nullptr;
    QSpacerItem* spacer_globallock = nullptr;
    QPushButton* push_globallock = nullptr;
    // Warning of a global lock, not a count despite the prefix; its text is complete as it stands.
    QLabel* anz_glob_lock = nullptr;
    QFrame* line1_3_2 = nullptr;
    QPushButton* importherstellerButton = nullptr;
    QPushButton* AusfuehrenSQLButton = nullptr;
    QPushButton* zeige_sql = nullptr;
    QSpacerItem* spacer_wartung = nullptr;
    QPushButton* clearTempButton = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* push_delete = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* pruefButton = nullptr;
    QSpacerItem* spacer_unten_links = nullptr;
    QSpacerItem* spacer_unten_rechts = nullptr;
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
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* folderButton = nullptr;
    QLabel* folderLabel = nullptr;

    // Expects a page without a layout, and not null.
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);
};
