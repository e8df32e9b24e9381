// The conversion of the gas BNetzA transfer dialog: the worker thread that
// runs it over the dialog's selection and the modal progress and log dialog
// that starts it and, at its end, lets the dialog refresh itself.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"

class CCBaseLog;
class CGasRInterface;

class CGasBThread : public CCThread {
public:
    // Neither is owned.
    CGasBThread(CCBaseLog* log, CGasRInterface* handle);
    ~CGasBThread() override;

    CCBaseLog* flog;
    CGasRInterface* finterface;

protected:
    // The dialog's konvertiere_netze_und_stoerungen; a program error
    // leaving it is logged and reports itself, the thread ends normally.
    void run() override;
};

class CGasBNAThread : public CCDiagLog {
    Q_OBJECT
public:
    ORV_NUR_RECORD
    CGasBNAThread(QWidget* eltern = nullptr, const CQString& name = CQString(), bool modal = false,
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~CGasBNAThread() override;

    // Caption, title line and 110 steps; starts CGasBThread with this log
    // and the handle. The caller then runs exec().
    void starte_konvertierung(CGasRInterface* handle);
    // After the worker has ended (GUI thread).
    void thread_beendet() override;

    // Not owned; null until started.
    CGasRInterface* finterface = nullptr;
    unsigned fschritte = 110;
};
