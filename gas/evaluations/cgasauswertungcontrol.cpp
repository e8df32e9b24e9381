#include "gas/evaluations/cgasauswertungcontrol.h"

#include "evaluations/cbasisauswertungpresentation.h"
#include "foundation/shell/camisc.h"
#include "gas/evaluations/cgasauswertungabstraktion.h"
#include "gas/evaluations/cgasauswertungpresentation.h"
#include "gas/evaluations/cgasauswworkthread.h"

#include <QMdiArea>

CGasAuswertungControl::CGasAuswertungControl(QObject* eltern, const CQString& name, const bool& automatisch)
    : CBasisAuswertungControl(eltern, name, automatisch)
{
    if (QMdiArea* mdi = gib_mdi_bereich()) fpresentation = new CGasAuswertungPresentation(this, mdi, CQString());
    fabstraktion = new CGasAuswertungAbstraktion();
    verbinde_signale();
}

CGasAuswertungControl::~CGasAuswertungControl() = default;

void CGasAuswertungControl::Starten(const int& modus)
{
    starte_rechnung(CQString("CGasAuswertungControl"), modus,
                    [](CQLogBase* ausgabe, int jobtyp, CBasisAuswertungen* auswertung) -> QThread* {
                        auto* thread = new CGasAuswWorkThread(ausgabe, jobtyp, auswertung);
                        return thread;
                    });
}

QObject* CGasAuswertungControl::gib_presentation() { return fpresentation.data(); }
