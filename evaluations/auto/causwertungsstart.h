// How the automatic run starts one evaluation: the current sector's
// evaluation interface answers. None installed: nothing starts.
#pragma once

#include "foundation/steuer/cqstring.h"

class CBasisAuswertKonf;

class CAuswertungsStart {
public:
    virtual ~CAuswertungsStart();

    // Starts one evaluation for the configuration, which the evaluation
    // owns from then on. A sector that cannot start it requests the run's
    // next step (fweiter) and returns false; the base starts nothing.
    virtual bool starte_auswertung(CBasisAuswertKonf* konfiguration, int jahr, CQString evu, bool zeigen,
                                   const bool& erstes, const bool& zweites, const int& modus);
    // Voltage-group code a new evaluation starts with.
    virtual int gib_spg_vorgabe();
};

// The installed start, or null.
CAuswertungsStart* gib_auswertungsstart();
void setze_auswertungsstart(CAuswertungsStart* start);
