// Settings page "Datenbank" of the user administration: where the
// user-management database lies, connecting and disconnecting it, the table
// check, the SQL debug level, the automatic connection at start and the
// maintenance tools (table listing, SQL scripts, action protocol, template
// settings table).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <vector>

class CComboBox;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CDbBVsetting : public CWidget {
    Q_OBJECT
public:
    // The user administration window builds it with the name "dbsetting".
    CDbBVsetting(QWidget* eltern = nullptr, const CQString& name = CQString(),
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~CDbBVsetting() override;

    // Checks the page's connection values and stores them (password through
    // setze_bv_passwort); false after a message box naming what is missing.
    bool uebernehme_einstellungen();

    virtual void aktualisiere_zustand();
    virtual void lade_einstellungen();
    void setze_verbindungsfelder_aktiv(bool aktiv);
    void setze_aktionen_aktiv(bool aktiv);

    // Runs a ".sql" script (one statement a line) after a preview that the
    // user confirms; returns the report ("" when nothing is to be shown).
    // Only for an administrator; otherwise the refusal text.
    CQString ausfuehrenSQLScript(const CQString& datei);

    // Kinds shown in the driver selector, in its order.
    const std::vector<int>& gib_treiberliste() const { return ftreiber; }

public slots:
    virtual void SlotDatabase();
    virtual void SlotAutoTest(bool an);
    virtual void dbauswahl_slot();
    virtual void dbdriverauswahl_slot(int position);
    void xAutocon_slot();
    virtual void sqldebug_slot(int avalue);
    virtual void slotShow_SQL();
    virtual void AusfuehrenSQL_slot();
    void erzeuge_vorlageEinstellungen_slot();
    void protokoll_slot();
    void loesche_protokoll_slot();

private:
    void baue_formular();
    void verbinde_signale();
    void setze_skriptknopf();

    QLabel* flHost = nullptr;
    QLineEdit* feHost = nullptr;
    QLabel* flDB = nullptr;
    QLineEdit* feDB = nullptr;
    QPushButton* ffilpushButton = nullptr;
    QLabel* flUser = nullptr;
    QLineEdit* feUser = nullptr;
    QLabel* flPass = nullptr;
    QLineEdit* fePass = nullptr;
    QLabel* fldriver = nullptr;
    CComboBox* fcDriver = nullptr;
    QPushButton* fbConnect = nullptr;
    QCheckBox* fxAutoTest = nullptr;
    QLabel* ftextLabel1 = nullptr;
    QSpinBox* fsSQLdebug = nullptr;
    QCheckBox* fxAutocon = nullptr;
    QFrame* fline1_3 = nullptr;
    QPushButton* fvorlageEinstellungenButton = nullptr;
    QPushButton* fAusfuehrenSQLButton = nullptr;
    QPushButton* fzeige_sql = nullptr;
    QCheckBox* fcBProtokoll = nullptr;
    QPushButton* fpBLoeschenProtokoll = nullptr;
    QFrame* fline1_4 = nullptr;

    std::vector<int> ftreiber;
};

// Connects the user-management database from the "/BV-DB/" settings and
// creates its object (or gives the existing object the new connection);
// reads the description, checks the tables and applies the central
// settings. interaktiv: wait cursor and the structure-changed box. false
// with the reason in gib_bv_verbindungsfehler(). GUI thread only.
bool verbinde_bv_datenbank(bool interaktiv);
// Closes and removes the calling thread's connection, destroys the object,
// sets the current user's right to none and lets the user list read again.
void trenne_bv_datenbank();
// The last connection error text ("" after a successful connection).
CQString gib_bv_verbindungsfehler();
