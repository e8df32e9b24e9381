// The worker of the district-heating evaluation window: computes the table
// of an evaluation (job kind 5).
#pragma once

#include "evaluations/cbauswthread.h"

class CFWAuswWorkThread : public CBAuswWorkThread {
public:
    // Stores the three values; starts nothing.
    CFWAuswWorkThread(CQLogBase* log, int jobtyp, CBasisAuswertungen* auswertung);
    ~CFWAuswWorkThread() override;

protected:
    void run() override;
};
