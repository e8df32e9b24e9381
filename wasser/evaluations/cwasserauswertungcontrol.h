// Control of the water evaluations: makes the result window (when the main
// window's work area exists) and the table model, and starts the
// computation on the water worker thread.
#pragma once

#include "evaluations/cbasisauswertungcontrol.h"

class CWasserAuswertungControl : public CBasisAuswertungControl {
    Q_OBJECT
public:
    // automatisch: the batch runs (no window prepared, no file log).
    CWasserAuswertungControl(QObject* eltern, const CQString& name, const bool& automatisch);
    ~CWasserAuswertungControl() override;

    // Mode 0 starts the table job on the worker thread; any other mode only
    // finishes the run.
    void Starten(const int& modus) override;
    // Null when the control was made without a main window.
    QObject* gib_presentation() override;
};
