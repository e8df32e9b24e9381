// A sector's part of the user administration window: its maintenance page
// with the lock counts and the tabs of locked networks, locked faults and
// data, the removal of one lock by an administrator, and the protocol tab of
// the main tab widget. The sector supplies its database calls and its
// rights page.
#pragma once

#include "evaluations/cbasisverwaltung.h"
#include "foundation/steuer/cqstring.h"

#include <utility>
#include <vector>

class CProtokollTab;
class CQTableView;
class QDialog;
class QGridLayout;
class QLabel;
class QMainWindow;
class QModelIndex;
class QTabWidget;
class QWidget;

// The form of the page; its texts are translated in the context of the
// form's name.
class Ui_SektorWartung {
public:
    // reiter: the sub-tab current at the start (0 networks, 1 faults).
    void setupUi(QDialog* form, const char* formname, int reiter = 1);
    void retranslateUi(QDialog* form);

    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout1 = nullptr;
    QLabel* tl_lock_netz = nullptr;
    QLabel* anz_lock_netz = nullptr;
    QLabel* tl_lock_stoe = nullptr;
    QLabel* anz_lock_stoe = nullptr;
    QTabWidget* tab_subwartung = nullptr;
    QWidget* tab_lock_netz = nullptr;
    QGridLayout* gridLayout2 = nullptr;
    CQTableView* listViewNetze = nullptr;
    QLabel* textLabel1 = nullptr;
    QWidget* tab_lock_stoe = nullptr;
    QGridLayout* gridLayout3 = nullptr;
    CQTableView* listViewStoer = nullptr;
    QLabel* textLabel1_3 = nullptr;
    QWidget* tab_daten = nullptr;
    QGridLayout* gridLayout4 = nullptr;

private:
    QByteArray fkontext;
};

class CSektorWartung : public CBasisVerwaltung {
    Q_OBJECT
public:
    ~CSektorWartung() override;

    // Reload one lock table.
    void zeige_gelockte_netze();
    void zeige_gelockte_ereignisse();

    // Null when the main window has no administration window.
    QDialog* gib_seite() const { return fwartungsseite; }
    Ui_SektorWartung* gib_form() const { return fui; }
    CQTableView* gib_gewaehlte_tabelle() const { return fgewaehlte_tabelle; }
    CProtokollTab* gib_protokoll() const { return fprotokoll; }
    int gib_protokoll_index() const { return fprotokoll_index; }

public slots:
    virtual void slotMainChanged(int index);
    virtual void slotWartungChanged(int index);
    virtual void slotSubWartungChanged(int index);
    virtual void slot_tabrowSelected(const QModelIndex& index);
    virtual void slot_deleteLock();

protected:
    // Builds the page "formname" under the tab text; kontext translates the
    // column titles, the menu kinds and the removal messages; startreiter is
    // the lock tab current at the start; mit_druckstufe adds the column
    // "Druckstufe" after "EVU" to both tables.
    CSektorWartung(QMainWindow* hauptfenster, const char* formname, const QString& reitertext, const char* kontext,
                   int startreiter = 1, bool mit_druckstufe = false);

    // Makes the rights page the base's, hidden, at the maintenance tab's
    // position; then the protocol tab when "/BV-DB/Protokollierung" is on.
    void setze_rechteseite(QWidget* rechte);

    // The sector's database: connected; the database object exists.
    virtual bool ist_db_verbunden() const = 0;
    virtual bool hat_db_objekt() const = 0;
    // Locks of all users.
    virtual void zaehle_sperren(int& netze, int& stoerungen) = 0;
    virtual void liste_sperren(bool netze, CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen) = 0;
    // True when the lock is gone.
    virtual bool loesche_sperre(bool netz, const CQString& id) = 0;

private:
    QString tr_k(const char* text) const;

    QDialog* fwartungsseite = nullptr;
    Ui_SektorWartung* fui = nullptr;
    CProtokollTab* fprotokoll = nullptr;
    int fprotokoll_index = -1;
    CQTableView* fgewaehlte_tabelle = nullptr;
    const char* fkontext = "";
};

// The lock calls of a sector database object (CountLocksNetz, CountLocks,
// ListLocksNetz, ListLocksStoerung, DeleteLocksNetz, DeleteLocksStoerung)
// for every user; nothing without the object.
template <class DB>
void zaehle_sektor_sperren(DB* db, int& netze, int& stoerungen)
{
    if (!db || !db->CountLocksNetz(false, netze))
        netze = 0;
    if (!db || !db->CountLocks(false, stoerungen))
        stoerungen = 0;
}

template <class DB>
void liste_sektor_sperren(DB* db, bool netze, CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen)
{
    if (!db)
        return;
    if (netze)
        db->ListLocksNetz(tabelle, typen);
    else
        db->ListLocksStoerung(tabelle, typen);
}

template <class DB>
bool loesche_sektor_sperre(DB* db, bool netz, const CQString& id)
{
    if (!db)
        return false;
    return netz ? db->DeleteLocksNetz(false, id) : db->DeleteLocksStoerung(false, id);
}
