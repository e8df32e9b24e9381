// The worker of the gas evaluation window: computes the table of an
// evaluation (job type 5) or runs its table action (job type 3).
#pragma once

#include "evaluations/cbauswthread.h"

class CGasAuswWorkThread : public CBAuswWorkThread {
public:
    // Stores the three values; starts nothing.
    CGasAuswWorkThread(CQLogBase* log, int jobtyp, CBasisAuswertungen* auswertung);
    ~CGasAuswWorkThread() override;

protected:
    void run() override;
};
