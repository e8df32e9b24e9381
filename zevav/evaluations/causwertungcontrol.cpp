/*
 * Builds the window and table model of a run and hands the job to a worker thread. The constructor
 * makes a presentation only when there is an MDI area, then makes the model in either case, and
 * calls verbinde_signale last. Starten gives the base a factory for CAuswWorkThread instead of a
 * finished thread.
 */
#include "zevav/evaluations/causwertungcontrol.h"

#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/shell/camisc.h"
#include "zevav/evaluations/auswertungstypen.h"
#include "zevav/evaluations/causwertungabstraktion.h"
#include "zevav/evaluations/causwertungpresentation.h"
#include "zevav/evaluations/causwthread.h"

#include <QMdiArea>

CAuswertungControl::CAuswertungControl(QObject* eltern, const CQString& name, const bool& automatisch)
    : CBasisAuswertungControl(eltern, name, automatisch)
{
    if (QMdiArea* mdi = gib_mdi_bereich()) {
        // The window's evaluation choice lists the types this module offers;
        // only windows (GUI thread) read the list.
        gib_angebotene_auswertungen() = gib_auswertungstypen();
        fpresentation = new CAuswertungPresentation(this, mdi, CQString());
    }
    fabstraktion = new CAuswertungAbstraktion();
    verbinde_signale();
}

CAuswertungControl::~CAuswertungControl() = default;

void CAuswertungControl::Starten(const int& modus)
{
    starte_rechnung(CQString("CAuswertungControl"), modus,
                    [](CQLogBase* ausgabe, int jobtyp, CBasisAuswertungen* auswertung) -> QThread* {
                        return new CAuswWorkThread(ausgabe, jobtyp, auswertung);
                    });
}

QObject* CAuswertungControl::gib_presentation() { return fpresentation.data(); }

CBasisAuswertungPresentation* CAuswertungControl::gib_auswertungspresentation() const
{
    // Null if the constructor found no MDI area, so callers must check the result before using it.
    return fpresentation.data();
}
