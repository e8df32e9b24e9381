// Control of every gas evaluation: makes the gas result window (when the
// main window's work area exists) and table model, and starts the
// computation on the gas worker thread.
#pragma once

#include "evaluations/cbasisauswertungcontrol.h"

class CGasAuswertungControl : public CBasisAuswertungControl {
    Q_OBJECT
public:
    // automatisch: the unattended runs (no window shown).
    CGasAuswertungControl(QObject* eltern, const CQString& name, const bool& automatisch);
    ~CGasAuswertungControl() override;

    // Mode 0 starts the table job on the worker thread; any other mode only
    // finishes the run.
    void Starten(const int& modus) override;
    QObject* gib_presentation() override;
};
