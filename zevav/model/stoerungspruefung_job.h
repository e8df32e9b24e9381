// The check run of all faults as a job: the worker thread and its log
// dialog.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"

class CQLogBase;

// Runs pruefe_alle_stoerungen with the log on the worker thread; the log
// must outlive the thread.
class CStoerungsPruefungThread : public CCThread {
public:
    explicit CStoerungsPruefungThread(CQLogBase* log) : flog(log) {}

protected:
    void run() override;

private:
    CQLogBase* flog;
};

class CStoerungsPruefungDialog : public CCDiagLog {
    Q_OBJECT
public:
    explicit CStoerungsPruefungDialog(QWidget* eltern = nullptr);
    ~CStoerungsPruefungDialog() override;

    // Sets the dialog up and starts the job; the caller then shows it.
    void starte_pruefung();
    void thread_beendet() override;
};
