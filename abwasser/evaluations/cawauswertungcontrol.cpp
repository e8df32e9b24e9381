/*
 * Joins the sewage result window, table model and worker thread to the shared evaluation control,
 * which runs the computation itself.
 */
#include "abwasser/evaluations/cawauswertungcontrol.h"

#include "abwasser/evaluations/cawauswertungabstraktion.h"
#include "abwasser/evaluations/cawauswertungpresentation.h"
#include "abwasser/evaluations/cawauswworkthread.h"
#include "foundation/shell/camisc.h"

#include <QMdiArea>

CAWAuswertungControl::CAWAuswertungControl(QObject* eltern, const CQString& name, const bool& automatisch)
    : CBasisAuswertungControl(eltern, name, automatisch)
{
    // Without a work area fpresentation stays null, so users of gib_presentation must test it.
    if (QMdiArea* mdi = gib_mdi_bereich()) fpresentation = new CAWAuswertungPresentation(this, mdi, CQString());
    fabstraktion = new CAWAuswertungAbstraktion();
    // Comes last, when window and model exist.
    verbinde_signale();
}

CAWAuswertungControl::~CAWAuswertungControl() = default;

void CAWAuswertungControl::Starten(const int& modus)
{
    // The function only makes the thread object; starte_rechnung decides whether it is called.
    starte_rechnung(CQString("CAWAuswertungControl"), modus,
                    [](CQLogBase* ausgabe, int jobtyp, CBasisAuswertungen* auswertung) -> QThread* {
                        return new CAWAuswWorkThread(ausgabe, jobtyp, auswertung);
                    });
}

QObject* CAWAuswertungControl::gib_presentation() { return fpresentation.data(); }
