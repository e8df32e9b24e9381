// The tab "Datenbank" of the gas settings dialog: the connection of the gas
// database with its options, connecting and disconnecting, the lock
// counters and the maintenance actions.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/cwidget.h"

#include <functional>
#include <memory>
#include <vector>

// What the page needs of the gas module object; an empty entry: the
// service is absent (nothing is emptied, nothing is read, no form counted).
struct SDbGasDienste {
    // Closes all gas windows and forgets the loaded records.
    std::function<void()> leere_arbeitsspeicher;
    // Reads all gas data again after a connect.
    std::function<void()> lese_datenbank_neu_ein;
    // Open gas entry forms and those of them in edit mode.
    std::function<void(int& offen, int& in_bearbeitung)> zaehle_gasformulare;
};
// Starts with the module's own services (gib_dbgas_standarddienste); tests
// replace members.
class Ui_gasdatabase;

SDbGasDienste& gib_dbgas_dienste();
SDbGasDienste gib_dbgas_standarddienste();

class CDbGassetting : public CWidget {
    Q_OBJECT
public:
    CDbGassetting(QWidget* eltern = nullptr, const CQString& name = CQString(),
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~CDbGassetting() override;

    virtual void lese_einstellungen();
    // Checks and stores the connection fields; false after the box naming
    // what is missing (the driver is stored all the same).
    bool speichere_einstellungen();
    void aktualisiere_anzeige();
    // refresh false: only push_unlock is disabled.
    void zeige_lockanzahl(bool refresh);
    // Kind of a cDriver entry; 6 outside the list.
    int gib_datenbanktyp_zu_index(int index) const;

private:
    std::unique_ptr<Ui_gasdatabase> fform;

public:
    // The designer form (include "ui_gasdatabase.h" to reach its widgets).
    Ui_gasdatabase& ui;

public slots:
    virtual void SlotDatabase();
    virtual void SlotUnlock();
    virtual void SlotAutoTest(bool an);
    virtual void slotCreateTables();
    virtual void slotShow_SQL();
    virtual void clearaktion_slot();
    virtual void dbauswahl_slot();
    virtual void dbdriverauswahl_slot(int index);
    virtual void AllesEinlesen_slot(bool an);
    virtual void sqldebug_slot(int wert);
    virtual void docfolder_slot();
    virtual void AusfuehrenSQL_slot();

private:
    std::vector<int> ftreiber_index;
};
