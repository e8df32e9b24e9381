// The worker of the water evaluation window: computes the table of an
// evaluation (job kind 5).
#pragma once

#include "evaluations/cbauswthread.h"

class CWasserAuswWorkThread : public CBAuswWorkThread {
public:
    // Stores the three values; starts nothing.
    CWasserAuswWorkThread(CQLogBase* log, int jobtyp, CBasisAuswertungen* auswertung);
    ~CWasserAuswWorkThread() override;

protected:
    void run() override;
};
