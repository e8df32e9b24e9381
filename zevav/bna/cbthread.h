// The BNetzA conversion worker: converts the networks and faults of the
// transfer dialog's combination into the two transaction files and leaves
// the counters and the status value in the dialog.
#pragma once

#include "foundation/shell/ccthread.h"

class CBNAUebertragung;
class CCBaseLog;
class CPRInterface;

class CBThread : public CCThread {
public:
    // Neither is owned; log may be null (then no lines and no progress).
    CBThread(CCBaseLog* log, CPRInterface* handle);
    ~CBThread() override;

    CCBaseLog* flog;
    CPRInterface* fhandle;

protected:
    // schreibe_bna_dateien for the handle's dialog; an error leaving it is
    // logged, the thread ends normally.
    void run() override;
};

// The conversion run in the calling thread. Both files are written to new
// temporary files beside their targets and put in place together only when
// every record was written; a run that fails or is cancelled (a cancel of
// the calling CCThread or of the log) leaves no new transaction file, and
// the earlier pair is removed once the status file marked it stale. log may
// be null.
void schreibe_bna_dateien(CBNAUebertragung* dialog, CCBaseLog* log);
