/*
 * Computes a district-heating evaluation table away from the calling thread: run() resolves the
 * evaluation and its control, opens a connection that belongs to this thread and hands the work to
 * the control. Exceptions are caught inside run(), because one that left the thread function would
 * end the program.
 */
#include "fernwaerme/evaluations/cfwauswworkthread.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "fernwaerme/evaluations/cfwauswertungen.h"
#include "fernwaerme/evaluations/fw_auswertungsdaten.h"
#include "fernwaerme/evaluations/fw_auswertungskatalog.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "sektor/csektorverbindung.h"

CFWAuswWorkThread::CFWAuswWorkThread(CQLogBase* log, int jobtyp, CBasisAuswertungen* auswertung)
    : CBAuswWorkThread(log, jobtyp, auswertung)
{
}

CFWAuswWorkThread::~CFWAuswWorkThread() = default;

void CFWAuswWorkThread::run()
{
    auto* auswertung = dynamic_cast<CFWAuswertungen*>(fauswertung);
    // Another job kind or another evaluation type ends the run without a message.
    if (!auswertung || fjobtyp != AUSWJOB_TABELLE) return;
    auto* control = qobject_cast<CBasisAuswertungControl*>(auswertung->gib_steuerung());
    if (!control) return;
    // Records not read in full are read during the run: on a connection of
    // this thread while it lasts.
    CSektorThreadVerbindung verbindung(fw_sektorverbindung());
    // A failed connection is logged but does not stop the run; the table computation is still
    // attempted.
    if (!verbindung.gib_fehler().isEmpty()) CQCat::gib_instanz()->error(CQString(verbindung.gib_fehler()));
    try {
        control->berechne_tabelle(0);
    } catch (CQFehler&) {
        // Logged by the computation step.
    } catch (...) {
        CQCat::gib_instanz()->error(CFWAuswertungen::tr("Absturz in 'action_tabelle' Auswertung %1 (%2)")
                                        .arg(QString(gib_fw_auswertungsname(auswertung->gib_aktuelle_auswertung())),
                                             QString(auswertung->gib_auswertungsname())));
    }
}
