// The control-system database of one customer: the settings page that edits
// the "/NLS_Database/" connection and opens or closes it, and the
// process-wide connection with its SQL debug level.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <vector>

class CCDataBase;
class CComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class Ui_nlsdatabase {
public:
    void setupUi(QWidget* seite);
    void retranslateUi(QWidget* seite);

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
    QLabel* lschemaname = nullptr;
    QLineEdit* eschemaname = nullptr;
    QPushButton* bConnect = nullptr;
    QLabel* textLabel1 = nullptr;
    QSpinBox* sSQLdebug = nullptr;
};

class CDbNLSsetting : public CWidget {
    Q_OBJECT
public:
    CDbNLSsetting(QWidget* eltern = nullptr, const CQString& name = CQString(),
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~CDbNLSsetting() override;

    virtual void aktualisiere_zustand();
    virtual void zeige_einstellungen();

    // Checks the fields the chosen kind needs and stores them; false after a
    // message box naming what is missing (only the driver is stored then).
    bool pruefe_und_uebernimm();

    Ui_nlsdatabase ui_nlsdatabase;

public slots:
    virtual void SlotDatabase();
    virtual void dbauswahl_slot();
    virtual void dbdriverauswahl_slot(int index);
    virtual void sqldebug_slot(int wert);

private:
    std::vector<int> ftypen;
};

// Opens a fresh connection from the settings (an existing one is
// discarded first); false without a connection left.
bool oeffne_nls_datenbank();
// Closes and discards the connection; nothing without one.
void schliesse_nls_datenbank();
bool ist_nls_datenbank_offen();
// The open connection, null without one (read by the customer functions).
CCDataBase* gib_nls_datenbank();
// SQL debug level 0..4 of the connection, not stored.
int gib_nls_sql_debug();
void setze_nls_sql_debug(int stufe);
