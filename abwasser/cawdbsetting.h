// The tab "Datenbank" of the sewage settings dialog: the connection of the
// sewage database, connecting and disconnecting, the own lock entries, the
// SQL debug level, the automatic table check, the document folder and the
// service functions (SQL listing, SQL script, delete all data, rebuild the
// tables).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QWidget>

#include <memory>
#include <vector>

class Ui_AWdatabase;
struct SSektorDbWartung;

class CAWDbSetting : public QWidget {
    Q_OBJECT
public:
    CAWDbSetting(QWidget* eltern = nullptr, const CQString& name = CQString(),
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAWDbSetting() override;

    // Refreshes the connection state, buttons and lock counts shown.
    virtual void aktualisiere_anzeige();
    // Fills the fields from the settings.
    virtual void lade_einstellungen();

    // Checks and stores the connection fields; false after the box naming
    // what is missing (the driver is stored all the same).
    bool pruefe_und_speichere();
    // Kind of a cDriver entry; 6 when the list is empty or the position lies
    // beyond it.
    int gib_datenbankart(int index) const;

    // A script run: the report (empty when nothing ran). Asks before it
    // runs; needs the administrator right.
    CQString ausfuehrenSQLScript(const QString& pfad);

    // The designer form (include "ui_AWdatabase.h" to reach its widgets).
    Ui_AWdatabase& ui;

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
    SSektorDbWartung gib_wartung();
    void zeige_lockeintraege(bool zeigen);
    void setze_verbindungszustand(bool verbunden);
    void setze_aktionen_aktiv(bool an);
    void setze_eingabefelder_aktiv(bool an);

    std::unique_ptr<Ui_AWdatabase> fform;
    std::vector<int> fdatenbankarten;
};
