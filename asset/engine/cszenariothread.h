// The run of a scenario as a job: the modal log dialog CszenarioThread and
// its worker CszenarioThreadWork, which runs Cszenario::berechnen on its
// thread. The worker writes into the dialog's log only (posted events); it
// never touches a widget. Cszenario::starte_simulation (declared with the
// scenario) puts the two together.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

#include <cstdint>

class CCBaseLog;
class Cszenario;
class QWidget;

// Job mode of the run dialog: 0 runs the simulation, any other does nothing.
constexpr int32_t SZENARIO_JOB_SIMULATION = 0;
// Maximum of the run dialog's progress bar.
constexpr int SZENARIO_JOB_FORTSCHRITT_MAX = 110;

class CszenarioThread : public CCDiagLog {
    Q_OBJECT
public:
    // The scenario is not owned; it outlives the dialog's exec.
    CszenarioThread(QWidget* eltern, const CQString& titel, Cszenario* szenario);
    ~CszenarioThread() override;

    // Title (mode 0), progress bar, then the worker through the log.
    void starte(int32_t modus);
    // End entry of the job, on the GUI thread once the worker has ended.
    void thread_beendet() override;

    int32_t gib_modus() const { return fmodus; }
    Cszenario* gib_szenario() const { return fszenario; }

private:
    int32_t fmodus = SZENARIO_JOB_SIMULATION;
    Cszenario* fszenario = nullptr;
};

class CszenarioThreadWork : public CCThread {
public:
    // Log and scenario are not owned.
    CszenarioThreadWork(CCBaseLog* log, int32_t modus, Cszenario* szenario);
    void run() override;

private:
    CCBaseLog* flog = nullptr;
    int32_t fmodus = SZENARIO_JOB_SIMULATION;
    Cszenario* fszenario = nullptr;
};
