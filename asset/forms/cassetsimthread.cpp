/*
 * Runs the start-up job: starte sets the title, readies the progress bar and passes a worker with
 * an empty run to the base class. thread_beendet then fills the bar and either closes the dialog
 * or, when errors were logged, leaves it open.
 */
#include "asset/forms/cassetsimthread.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {

constexpr int FORTSCHRITT_MAX = 110;

}  // namespace

CAssetSimThread::CAssetSimThread(QWidget* eltern) : CCDiagLog(eltern, CQString(), Qt::WindowFlags()) {}

CAssetSimThread::~CAssetSimThread() { verlasse_loggruppen(); }

void CAssetSimThread::starte(int modus)
{
    fmodus = modus;
    QString titel;
    // A mode other than 0 or 1 leaves titel empty: the window keeps its title and the worker gets
    // an empty text.
    if (modus == 0)
        titel = gib_programmname() + QStringLiteral(" - ") + tr("Initialisierung");
    else if (modus == 1)
        titel = gib_programmname() + QStringLiteral(" - ") + tr("Datenbank einlesen");
    if (!titel.isEmpty()) {
        setWindowTitle(titel);
        neue_titelzeile(CQString(titel));
    }
    if (fprogressbar) {
        fprogressbar->setMaximum(FORTSCHRITT_MAX);
        fprogressbar->hide();
    }
    starte_thread(new CAssetSimThreadWork(this, fmodus, CQString(titel)));
}

void CAssetSimThread::thread_beendet()
{
    ::setze_wartecursor(false);
    if (fprogressbar) fprogressbar->setMaximum(FORTSCHRITT_MAX);
    setze_fortschritt(static_cast<unsigned>(FORTSCHRITT_MAX));
    // The early return skips close(), so after an error the dialog stays up and its messages can
    // be read.
    if (!ist_fehlerfrei()) {
        protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString("CAssetSimThread"),
                              CQString(tr("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
        return;
    }
    if (!ist_offen_halten()) close();
    schreibe_zeile(CQString(tr("- Vorgang beendet -")), 0);
}

CAssetSimThreadWork::CAssetSimThreadWork(CCBaseLog* log, int modus, const CQString& titel)
    : flog(log), ftitel(titel), fmodus(modus)
{
}

void CAssetSimThreadWork::run()
{
    // The start-up job has nothing to do on its thread.
}
