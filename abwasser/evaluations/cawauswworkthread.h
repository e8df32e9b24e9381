// The worker of the sewage evaluation window: computes the table of an
// evaluation (job type 5) or runs its table action (job type 3).
#pragma once

#include "evaluations/cbauswthread.h"

class CAWAuswWorkThread : public CBAuswWorkThread {
public:
    // Stores the three values; starts nothing.
    CAWAuswWorkThread(CQLogBase* log, int jobtyp, CBasisAuswertungen* auswertung);
    ~CAWAuswWorkThread() override;

protected:
    void run() override;
};
