// Control of the sewage evaluations: makes the sewage result window (when
// the main window's work area exists) and table model, and starts the
// computation on the sewage worker thread.
#pragma once

#include "evaluations/cbasisauswertungcontrol.h"

class CAWAuswertungControl : public CBasisAuswertungControl {
    Q_OBJECT
public:
    // automatisch: the unattended runs (no window prepared, no text log).
    CAWAuswertungControl(QObject* eltern, const CQString& name, const bool& automatisch);
    ~CAWAuswertungControl() override;

    // Mode 0 starts the table job on the worker thread; any other mode only
    // finishes the run.
    void Starten(const int& modus) override;
    // Null when the control was made without a main window.
    QObject* gib_presentation() override;
};
