/*
 * Puts together the objects of a water evaluation run: result window, table model and worker
 * thread. The base keeps and connects them, and gets the thread through a factory passed to
 * starte_rechnung.
 */
#include "wasser/evaluations/cwasserauswertungcontrol.h"

#include "foundation/shell/camisc.h"
#include "wasser/evaluations/cwasserauswertungabstraktion.h"
#include "wasser/evaluations/cwasserauswertungpresentation.h"
#include "wasser/evaluations/cwasserauswworkthread.h"

#include <QMdiArea>

CWasserAuswertungControl::CWasserAuswertungControl(QObject* eltern, const CQString& name, const bool& automatisch)
    : CBasisAuswertungControl(eltern, name, automatisch)
{
    // Without a work area fpresentation stays null, so gib_presentation returns null.
    if (QMdiArea* mdi = gib_mdi_bereich()) fpresentation = new CWasserAuswertungPresentation(this, mdi, CQString());
    fabstraktion = new CWasserAuswertungAbstraktion();
    // Connected last, because the signals need the objects made above.
    verbinde_signale();
}

CWasserAuswertungControl::~CWasserAuswertungControl() = default;

void CWasserAuswertungControl::Starten(const int& modus)
{
    starte_rechnung(CQString("CWasserAuswertungControl"), modus,
                    [](CQLogBase* ausgabe, int jobtyp, CBasisAuswertungen* auswertung) -> QThread* {
                        return new CWasserAuswWorkThread(ausgabe, jobtyp, auswertung);
                    });
}

QObject* CWasserAuswertungControl::gib_presentation() { return fpresentation.data(); }
