// The electricity job dialog and its worker: the check reports over the
// data in memory, evaluation-specific actions and the evaluation
// computation of the control (job type 5).
#pragma once

#include "evaluations/cbauswthread.h"

// Job types of the electricity worker.
constexpr int AUSWJOB_PRUEFE_STOERUNGEN = 0;
constexpr int AUSWJOB_LOESCHE_FEHLERHAFTE = 1;
constexpr int AUSWJOB_PRUEFE_NETZE = 2;
constexpr int AUSWJOB_PRUEFE_FEHLERORTE = 4;

class CAuswWorkThread : public CBAuswWorkThread {
public:
    // Stores the three values; starts nothing.
    CAuswWorkThread(CQLogBase* log, int jobtyp, CBasisAuswertungen* auswertung);
    ~CAuswWorkThread() override;

protected:
    // Runs the job of its type; types 3 and 5 need an evaluation.
    void run() override;
};

class CAuswThread : public CBAuswThread {
    Q_OBJECT
public:
    CAuswThread(QWidget* eltern = nullptr, const CQString& name = CQString(), bool flag = false,
                Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAuswThread() override;

    // Titles of the job type, then the worker started with the dialog's
    // log and evaluation; the caller shows the dialog with exec().
    void starte_arbeit(int& typ);
};
