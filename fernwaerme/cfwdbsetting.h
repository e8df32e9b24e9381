// The tab "Datenbank" of the district-heating settings dialog: the
// connection of the district-heating database, connecting and
// disconnecting, the own lock entries, the SQL debug level, the automatic
// table check, the document folder and the service functions (SQL listing,
// SQL script, delete all data, rebuild the tables).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <memory>
#include <vector>

class Ui_FWdatabase;

class CFWDbSetting : public CWidget {
    Q_OBJECT
public:
    CFWDbSetting(QWidget* eltern = nullptr, const CQString& name = CQString(),
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFWDbSetting() override;

    // Refreshes the connection state, buttons and lock counts shown.
    virtual void aktualisiere_anzeige();
    // Fills the fields from the settings.
    virtual void lese_einstellungen();

    // Checks and stores the connection fields; false after the box naming
    // what is missing (the driver is stored all the same).
    bool uebernehme_einstellungen();

    // Steps of the refresh.
    void setze_verbunden(bool verbunden);
    void zeige_locks(bool verbunden);
    void aktiviere_eingabefelder(bool an);
    void aktiviere_verbindungssteuerung(bool an);

    // Kind of a cDriver entry; 6 when the list is empty or the position lies
    // beyond it.
    int gib_datenbankart(int index) const;

    // The designer form (include "ui_FWdatabase.h" to reach its widgets).
    Ui_FWdatabase& ui;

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
    std::unique_ptr<Ui_FWdatabase> fform;
    std::vector<int> fdatenbankarten;
};
