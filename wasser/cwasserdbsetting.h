// The tab "Datenbank" of the water settings dialog: the connection of the
// water database, connecting and disconnecting, the own lock entries, the
// SQL debug level, the automatic table check, the document folder and the
// service functions (SQL listing, SQL script, delete all data, rebuild the
// tables).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <memory>
#include <vector>

class Ui_ui_wasserdatabase;

class CWasserDbSetting : public CWidget {
    Q_OBJECT
public:
    // The name and the flags are not used (the base gets the parent only).
    CWasserDbSetting(QWidget* eltern = nullptr, const CQString& name = CQString(),
                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~CWasserDbSetting() override;

    // Refreshes the connection state, buttons and lock counts shown.
    virtual void aktualisiere_anzeige();
    // Fills the fields from the settings.
    virtual void lese_einstellungen();

    // Checks and stores the connection fields; false after the box naming
    // what is missing (the driver is stored all the same).
    bool pruefe_und_speichere();
    // The own lock counts; push_unlock on when aktiv and a lock exists.
    void aktualisiere_locks(bool aktiv);

    // Steps of the refresh.
    void aktualisiere_zustand(bool verbunden);
    void setze_verbindungsbedienung(bool an);
    void setze_eingabefelder(bool an);

    // Kind of a cDriver entry; 6 when the list is empty or the position lies
    // beyond it.
    int gib_datenbankart(int index) const;
    // Kind 6 (no database) is chosen.
    bool ist_ohne_datenbank() const { return fohne_datenbank; }

    // The designer form (include "ui_wasserdatabase.h" to reach its widgets).
    Ui_ui_wasserdatabase& ui;

public slots:
    virtual void SlotDatabase();
    virtual void SlotUnlock();
    virtual void SlotAutoTest(bool an);
    virtual void slotCreateTables();
    virtual void slotShow_SQL();
    virtual void clearaktion_slot();
    virtual void dbauswahl_slot();
    virtual void dbdriverauswahl_slot(int index);
    virtual void xAutoTest_slot();
    virtual void sqldebug_slot(int avalue);
    virtual void docfolder_slot();
    virtual void AusfuehrenSQL_slot();

private:
    std::unique_ptr<Ui_ui_wasserdatabase> fform;
    std::vector<int> fdatenbankarten;
    bool fohne_datenbank = false;
};
