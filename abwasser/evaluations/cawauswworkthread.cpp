/*
 * Runs one job of a sewage evaluation on a worker thread, chosen by the job type stored at
 * construction. The table job goes through the evaluation's control and holds a database
 * connection of its own; the action job calls the evaluation directly.
 */
#include "abwasser/evaluations/cawauswworkthread.h"

#include "abwasser/aw_verbindung.h"
#include "abwasser/evaluations/aw_vokabular.h"
#include "abwasser/evaluations/cawauswertungen.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "sektor/csektorverbindung.h"

CAWAuswWorkThread::CAWAuswWorkThread(CQLogBase* log, int jobtyp, CBasisAuswertungen* auswertung)
    : CBAuswWorkThread(log, jobtyp, auswertung)
{
}

CAWAuswWorkThread::~CAWAuswWorkThread() = default;

void CAWAuswWorkThread::run()
{
    auto* auswertung = dynamic_cast<CAWAuswertungen*>(fauswertung);
    if (!auswertung) return;
    switch (fjobtyp) {
    case AUSWJOB_TABELLE: {
        auto* control = qobject_cast<CBasisAuswertungControl*>(auswertung->gib_control());
        // Without a control there is nothing to compute through, so the job ends before a
        // connection is opened.
        if (!control) return;
        // Records not read in full are read during the run: on a connection
        // of this thread while it lasts.
        CSektorThreadVerbindung verbindung(gib_aw_sektorverbindung());
        // A failed connection is only logged; the computation still starts.
        if (!verbindung.gib_fehler().isEmpty()) CQCat::gib_instanz()->error(CQString(verbindung.gib_fehler()));
        try {
            control->berechne_tabelle(0);
        } catch (CQFehler&) {
            // Logged by the computation step.
        } catch (...) {
            // Catches whatever is not a CQFehler, since an exception leaving a thread's function
            // would end the whole program. The log names method and evaluation.
            CQCat::gib_instanz()->error(
                CAWAuswertungen::tr("Absturz in 'action_tabelle' Auswertung %1 (%2)")
                    .arg(QString(aw_methodenname(auswertung->gib_aktuelle_auswertung())),
                         QString(auswertung->gib_auswertungsname())));
        }
        break;
    }
    case AUSWJOB_AKTION: auswertung->auswertungsaktion(fausgabe); break;
    default: break;
    }
}
