/*
 * Carries out one job for the gas evaluation window in a worker thread. The job type stored at
 * construction decides whether run has the control compute the table or the evaluation perform its
 * table action. With another job type, or when the evaluation is not a gas one, it ends without
 * doing anything.
 */
#include "gas/evaluations/cgasauswworkthread.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "gas/evaluations/cgasauswertungen.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/gas_verbindung.h"
#include "sektor/csektorverbindung.h"

CGasAuswWorkThread::CGasAuswWorkThread(CQLogBase* log, int jobtyp, CBasisAuswertungen* auswertung)
    : CBAuswWorkThread(log, jobtyp, auswertung)
{
}

CGasAuswWorkThread::~CGasAuswWorkThread() = default;

void CGasAuswWorkThread::run()
{
    auto* auswertung = dynamic_cast<CGasAuswertungen*>(fauswertung);
    if (!auswertung) return;
    switch (fjobtyp) {
    case AUSWJOB_TABELLE: {
        auto* control = qobject_cast<CBasisAuswertungControl*>(auswertung->gib_steuerung());
        if (!control) return;
        // Records not read in full are read during the run: on a connection
        // of this thread while it lasts.
        CSektorThreadVerbindung verbindung(gib_gas_sektorverbindung());
        // A connection error is logged and the computation still starts.
        if (!verbindung.gib_fehler().isEmpty()) CQCat::gib_instanz()->error(CQString(verbindung.gib_fehler()));
        // An exception that left run would end the whole program, so the handlers below stop every
        // kind that the computation throws.
        try {
            control->berechne_tabelle(0);
        } catch (CQFehler&) {
            // Logged by the computation step.
        } catch (CFehler& fehler) {
            CQCat::gib_instanz()->error(CQString(QString::fromStdString(fehler.gib_text())));
        } catch (...) {
            CQCat::gib_instanz()->error(
                CGasAuswertungen::tr("Absturz in 'action_tabelle' Auswertung %1 (%2)")
                    .arg(QString(CGasmisc::gib_auswertungsname(auswertung->aktuelle_auswertung)),
                         QString(auswertung->gib_auswertungsname())));
        }
        break;
    }
    case AUSWJOB_AKTION: auswertung->tabellen_aktion(fausgabe); break;
    default: break;
    }
}
