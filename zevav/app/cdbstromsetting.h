// The tab "Datenbank" of the electricity settings dialog: the connection of
// the electricity database with its options, connecting and disconnecting,
// the lock counters and the maintenance actions.
#pragma once

#include "zevav/app/stromdatabase_form.h"

#include "foundation/steuer/cqstring.h"

#include <QWidget>

#include <functional>
#include <vector>

class CZevavEinstellungen;

// What the page needs of later layers; an empty entry: that service is
// absent (nothing is connected, nothing is reported as done).
struct SDbStromDienste {
    // The damage-recording database beside the electricity database; true
    // when connected.
    std::function<bool()> verbinde_schadensdatenbank;
    std::function<void()> trenne_schadensdatenbank;
    // The module's steps; empty: the electricity module's own. Closes all
    // windows and empties the data in memory.
    std::function<void()> leere_arbeitsspeicher;
    // Closes the windows without changes and writes the data in memory to
    // their files; true when saved.
    std::function<bool()> sichere_daten;
};
SDbStromDienste& gib_dbstrom_dienste();

class CDbStromsetting : public QWidget {
    Q_OBJECT
public:
    CDbStromsetting(QWidget* eltern, CZevavEinstellungen* einstellungen, const CQString& name = CQString());
    ~CDbStromsetting() override;

    virtual void aktualisiere();

    void lese_einstellungen();
    // Checks and stores the connection fields; false after the box naming
    // what is missing.
    bool uebernehme_einstellungen();
    void aktualisiere_status(bool aktiv);
    void setze_freigaben();
    // True when the electricity database is connected and usable; on false
    // it is closed again.
    bool verbinde_datenbank();

    int gib_sql_debug_level() const { return fsqldebug; }
    bool gib_autotest() const { return fautotest; }
    void setze_autotest(bool an);

    static void setze_db_verbindung(bool an);
    static void setze_einlesen_vu(bool an);
    static void setze_netze_virtuell_in_real(bool an);
    static void setze_temptable(unsigned wert);

    Ui_stromdatabase ui_stromdatabase;

public slots:
    void SlotDatabase();
    void SlotUnlock();
    void SlotGlobalUnlock();
    void SlotAutoTest(bool aon);
    void xAutoTest_slot();
    void dbauswahl_slot();
    void dbdriverauswahl_slot(int aindex);
    void slotCreateTables();
    void slotShow_SQL();
    void clearaktion_slot();
    void cleartempaktion_slot();
    void pruefaktion_slot();
    void copydbaktion_slot();
    void sqldebug_slot(int avalue);
    void docfolder_slot();
    void importhersteller_slot();
    void AusfuehrenSQL_slot();
    void xAutocon_slot();
    void xTempTable_slot(int avalue);
    void xEinlesenVU_slot(bool aon);
    void xVirtuell_in_Real_slot(bool aon);

protected:
    // Lock counters and push_unlock; the global-lock warning and
    // push_globallock.
    void zeige_lockanzahl(bool aktiv);
    void zeige_globalen_lock(bool aktiv);
    // clearButton, push_delete and AusfuehrenSQLButton.
    void setze_wartungsknoepfe(bool e);
    void setze_verbindungsfelder(bool e);

    CZevavEinstellungen* feinstellungen = nullptr;
    int fsqldebug = 0;
    bool fautotest = false;
    bool fwar_ohne_datenbank = true;
    bool fumschalten_offen = true;
    std::vector<int> ftreiber_index;
};

// Registers the page with the electricity settings dialog.
void registriere_datenbankseite();
