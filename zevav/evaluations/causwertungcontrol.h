// Control of every electricity evaluation: makes the electricity result
// window (when the main window's work area exists) and table model, and
// starts the computation on the evaluation worker thread.
#pragma once

#include "evaluations/cbasisauswertungcontrol.h"

class CBasisAuswertungPresentation;

class CAuswertungControl : public CBasisAuswertungControl {
    Q_OBJECT
public:
    // automatisch: the unattended runs (no window shown, Excel at the end).
    CAuswertungControl(QObject* eltern, const CQString& name, const bool& automatisch);
    ~CAuswertungControl() override;

    // Mode 0 starts the table job on the worker thread; any other mode only
    // finishes the run.
    void Starten(const int& modus) override;
    QObject* gib_presentation() override;
    CBasisAuswertungPresentation* gib_auswertungspresentation() const;

    // The mode of the last Starten.
    int gib_startmodus() const { return fstartmodus; }
};
