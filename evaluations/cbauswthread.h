// The job thread of an evaluation and the progress dialog its jobs run in.
// The sectors derive one worker (run) and one dialog (window titles per job
// type) each.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class CBasisAuswertungen;
class CCDateiLog;
class CQLogBase;

// Job types the framework knows; the sectors add their own numbers.
constexpr int AUSWJOB_AKTION = 3;
constexpr int AUSWJOB_TABELLE = 5;

class CBAuswWorkThread : public CCThread {
public:
    // ausgabe: the dialog's log, a protocol file or the automatic job's
    // log; may be null. Neither pointer is owned.
    CBAuswWorkThread(CQLogBase* ausgabe, int jobtyp, CBasisAuswertungen* auswertung);
    ~CBAuswWorkThread() override;

    int fjobtyp;
    CBasisAuswertungen* fauswertung;
    CQLogBase* fausgabe;

protected:
    // Empty here; the sectors dispatch on fjobtyp.
    void run() override;
};

class CBAuswThread : public CCDiagLog {
    Q_OBJECT
public:
    // The flag is ignored, as by the dialog log.
    CBAuswThread(QWidget* eltern = nullptr, const CQString& name = CQString(), bool flag = false,
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~CBAuswThread() override;

    virtual void setze_auswertung(CBasisAuswertungen* auswertung);
    // Before the thread starts: job type, progress maximum 110, the bar
    // hidden on request, the dialog kept open after the job.
    void bereite_job_vor(const int& jobtyp, const bool& ohne_fortschrittsbalken);
    // End of the job on the GUI thread (the log's poll).
    void job_beendet();
    void thread_beendet() override;

    int fjobtyp = 0;
    CBasisAuswertungen* fauswertung = nullptr;
    CCDateiLog* fprotokoll = nullptr;
};
