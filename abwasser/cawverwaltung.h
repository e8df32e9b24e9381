// The sewage sector's part of the user administration window: the
// maintenance page "Abwasser" with the locked networks and faults, the lock
// counts and the removal of a lock; the sewage rights page and the protocol
// tab of the main tab widget.
#pragma once

#include "sektor/csektorwartung.h"

class CAWVerwaltung : public CSektorWartung {
    Q_OBJECT
public:
    explicit CAWVerwaltung(QMainWindow* hauptfenster);
    ~CAWVerwaltung() override;

protected:
    bool ist_db_verbunden() const override;
    bool hat_db_objekt() const override;
    void zaehle_sperren(int& netze, int& stoerungen) override;
    void liste_sperren(bool netze, CQTableView* tabelle, const std::vector<std::pair<int, int>>& typen) override;
    bool loesche_sperre(bool netz, const CQString& id) override;
};
