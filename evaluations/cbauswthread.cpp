/*
 * Prepares an evaluation job in its progress dialog and wraps it up afterwards; the worker class
 * only carries job type, evaluation and log for a derived run. The evaluation and the job type
 * have to be set before the thread starts, because job_beendet decides by them. That method,
 * reached through thread_beendet, fills the bar, reports success or failure and hands a finished
 * table job to the evaluation's control.
 */
#include "evaluations/cbauswthread.h"

#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungen.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QProgressBar>

namespace {

constexpr int kFortschrittMaximum = 110;

}  // namespace

CBAuswWorkThread::CBAuswWorkThread(CQLogBase* ausgabe, int jobtyp, CBasisAuswertungen* auswertung)
    : fjobtyp(jobtyp), fauswertung(auswertung), fausgabe(ausgabe)
{
}

CBAuswWorkThread::~CBAuswWorkThread() = default;

void CBAuswWorkThread::run() {}

CBAuswThread::CBAuswThread(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
}

CBAuswThread::~CBAuswThread() = default;

void CBAuswThread::setze_auswertung(CBasisAuswertungen* auswertung)
{
    fauswertung = auswertung;
}

void CBAuswThread::bereite_job_vor(const int& jobtyp, const bool& ohne_fortschrittsbalken)
{
    fjobtyp = jobtyp;
    if (fprogressbar) {
        fprogressbar->setMaximum(kFortschrittMaximum);
        if (ohne_fortschrittsbalken) fprogressbar->hide();
    }
    setze_offen_halten();
}

void CBAuswThread::job_beendet()
{
    ::setze_wartecursor(false);
    if (fprogressbar) fprogressbar->setMaximum(kFortschrittMaximum);
    setze_fortschritt(static_cast<unsigned int>(kFortschrittMaximum));
    if (ist_fehlerfrei()) {
        // A dialog held open, as bereite_job_vor requests, stays visible and shows the closing
        // line.
        if (!ist_offen_halten()) close();
        neue_textzeile(CQString(QStringLiteral("- %1 -").arg(tr("Vorgang beendet"))), 0);
    } else {
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("CBAuswThread"),
                              CQString(tr("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    }
    // Runs after a failed job too. Without an evaluation, or with a control of another class,
    // nothing is shown.
    if (fjobtyp == AUSWJOB_TABELLE && fauswertung) {
        if (auto* control = qobject_cast<CBasisAuswertungControl*>(fauswertung->fsteuerung))
            control->zeige_ergebnis(0);
    }
}

void CBAuswThread::thread_beendet()
{
    job_beendet();
}
