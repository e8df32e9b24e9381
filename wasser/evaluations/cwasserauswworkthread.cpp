/*
 * Computes the table of one evaluation on a worker thread. The run resolves the evaluation and its
 * control from the pointer kept by the base class, holds a sector connection for as long as it
 * lasts and leaves the calculation to the control. What the calculation throws is caught here and
 * does not leave the thread.
 */
#include "wasser/evaluations/cwasserauswworkthread.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "sektor/csektorverbindung.h"
#include "wasser/evaluations/cwasserauswertungen.h"
#include "wasser/model/wasser_auswertungstabellen.h"
#include "wasser/wasser_verbindung.h"

CWasserAuswWorkThread::CWasserAuswWorkThread(CQLogBase* log, int jobtyp, CBasisAuswertungen* auswertung)
    : CBAuswWorkThread(log, jobtyp, auswertung)
{
}

CWasserAuswWorkThread::~CWasserAuswWorkThread() = default;

void CWasserAuswWorkThread::run()
{
    auto* auswertung = dynamic_cast<CWasserAuswertungen*>(fauswertung);
    // Another job kind, or an evaluation of another class, ends the run silently.
    if (!auswertung || fjobtyp != AUSWJOB_TABELLE) return;
    auto* control = qobject_cast<CBasisAuswertungControl*>(auswertung->gib_control());
    if (!control) return;
    // Records not read in full are read during the run: on a connection of
    // this thread while it lasts.
    CSektorThreadVerbindung verbindung(gib_wasser_sektorverbindung());
    // A connection error is only logged; the calculation starts all the same.
    if (!verbindung.gib_fehler().isEmpty()) CQCat::gib_instanz()->error(CQString(verbindung.gib_fehler()));
    try {
        control->berechne_tabelle(0);
    } catch (CQFehler&) {
        // Logged by the computation step.
    } catch (...) {
        CQCat::gib_instanz()->error(
            CWasserAuswertungen::tr("Absturz in 'action_tabelle' Auswertung %1 (%2)")
                .arg(QString(gib_auswertungstyp_text(auswertung->gib_aktuelle_auswertung())),
                     QString(auswertung->gib_auswertungsname())));
    }
}
