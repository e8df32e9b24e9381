/*
 * Joins the parts of the evaluation window: the constructor makes the presentation and the table
 * model, then wires their signals, and Starten hands the shared start routine a factory for the
 * worker thread.
 */
#include "fernwaerme/evaluations/cfwauswertungcontrol.h"

#include "fernwaerme/evaluations/cfwauswertungabstraktion.h"
#include "fernwaerme/evaluations/cfwauswertungpresentation.h"
#include "fernwaerme/evaluations/cfwauswworkthread.h"
#include "foundation/shell/camisc.h"

#include <QMdiArea>

CFWAuswertungControl::CFWAuswertungControl(QObject* eltern, const CQString& name, const bool& automatisch)
    : CBasisAuswertungControl(eltern, name, automatisch)
{
    // Without an MDI area no presentation is made, and gib_presentation then answers null.
    if (QMdiArea* mdi = gib_mdi_bereich()) fpresentation = new CFWAuswertungPresentation(this, mdi, CQString());
    fabstraktion = new CFWAuswertungAbstraktion();
    // Has to follow both assignments, as it connects what they made.
    verbinde_signale();
}

CFWAuswertungControl::~CFWAuswertungControl() = default;

void CFWAuswertungControl::Starten(const int& modus)
{
    starte_rechnung(CQString("CFWAuswertungControl"), modus,
                    [](CQLogBase* ausgabe, int jobtyp, CBasisAuswertungen* auswertung) -> QThread* {
                        return new CFWAuswWorkThread(ausgabe, jobtyp, auswertung);
                    });
}

QObject* CFWAuswertungControl::gib_presentation() { return fpresentation.data(); }
