// The state of the automatic evaluation run (one run at a time). The
// evaluation framework writes its warnings into faktives_log while it is
// set and requests the next step with fweiter when an evaluation of the
// run has ended or could not be started.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <atomic>

class CBasisAuswertKonf;
class CCBaseLog;

struct CAutoAuswertLauf {
    int fjahr = 0;
    CQString fevu;
    // In run order; each is handed to the evaluation started with it.
    QList<CBasisAuswertKonf*> fkonfigurationen;
    // Number of the next step, from 1.
    int fschritt = 1;
    // 5: the last step's evaluation was started, 2: it was not.
    int fletztes_ergebnis = 5;
    // Read by the worker thread.
    std::atomic<bool> fbeendet{false};
    std::atomic<bool> fweiter{false};
    CCBaseLog* flog = nullptr;
    // The run's dialog while the run is active; null otherwise.
    std::atomic<CCBaseLog*> faktives_log{nullptr};
    bool falle_ausgefuehrt = false;
    // Evaluation controls that get their end notice (auswertung_signal
    // with -1) when the run's dialog has closed.
    QList<QPointer<QObject>> fsteuerungen;
};

CAutoAuswertLauf& gib_autoauswertlauf();
