// The district-heating part of the user administration window: the
// maintenance page "Fernwärme" with the locked networks and faults, the
// district-heating rights page and the protocol tab.
#pragma once

#include "sektor/csektorwartung.h"

class CFWRechte;

class CFWVerwaltung : public CSektorWartung {
    Q_OBJECT
public:
    explicit CFWVerwaltung(QMainWindow* hauptfenster);
    ~CFWVerwaltung() override;

    // None without an administration window.
    CFWRechte* gib_rechte() const { return frechte; }

protected:
    bool ist_db_verbunden() const override;
    bool hat_db_objekt() const override;
    void zaehle_sperren(int& netze, int& stoerungen) override;
    void liste_sperren(bool netze, CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen) override;
    bool loesche_sperre(bool netz, const CQString& id) override;

private:
    CFWRechte* frechte = nullptr;
};
