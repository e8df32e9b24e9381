// The water part of the user administration window: the maintenance page
// "Wasser" with the locked networks and events, the water rights page
// "Netze-Rechte" and the protocol tab.
#pragma once

#include "sektor/csektorwartung.h"

class CWasserRechte;

class CWasserVerwaltung : public CSektorWartung {
    Q_OBJECT
public:
    explicit CWasserVerwaltung(QMainWindow* hauptfenster);
    ~CWasserVerwaltung() override;

    // None without an administration window.
    CWasserRechte* gib_rechte() const { return frechte; }

    // Reload one lock table.
    void lade_locks_netz() { zeige_gelockte_netze(); }
    void lade_locks_stoerung() { zeige_gelockte_ereignisse(); }

protected:
    bool ist_db_verbunden() const override;
    bool hat_db_objekt() const override;
    void zaehle_sperren(int& netze, int& stoerungen) override;
    void liste_sperren(bool netze, CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen) override;
    bool loesche_sperre(bool netz, const CQString& id) override;

private:
    CWasserRechte* frechte = nullptr;
};
