// The modal progress and log dialog of one BNetzA conversion: starts the
// worker on its own thread, shows its lines and progress and, at the end,
// reports success or failure and lets the transfer dialog refresh itself.
#pragma once

#include "foundation/gui/ccdiaglog.h"

class CPRInterface;

class CBNAThread : public CCDiagLog {
    Q_OBJECT
public:
    ORV_NUR_RECORD

    // The flag is not used.
    CBNAThread(QWidget* eltern = nullptr, const CQString& name = CQString(), bool flag = false,
               Qt::WindowFlags flags = Qt::WindowFlags());
    ~CBNAThread() override;

    // Caption, title line and 110 steps; starts CBThread with this log and
    // the handle. The caller then runs exec().
    void starte_konvertierung(CPRInterface* handle);
    // After the worker's thread finished (GUI thread).
    void thread_beendet() override;

    // The transfer dialog's handle; not owned; null until started.
    CPRInterface* fhandle = nullptr;
    int fschritte = 110;
};
