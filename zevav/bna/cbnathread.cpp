/*
 * Runs the export in a CBThread and uses this log dialog to show how it went. starte_konvertierung
 * stores the handle and launches the thread; thread_beendet then uses the same handle to refresh
 * its owner, so the handle must stay valid until then.
 */
#include "zevav/bna/cbnathread.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/bna/cbnauebertragung.h"
#include "zevav/bna/cbthread.h"
#include "zevav/bna/cprinterface.h"

#include <QProgressBar>
#include <QtDebug>

ORV_NUR_RECORD_DEF(CBNAThread, "CBNAThread")

CBNAThread::CBNAThread(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
    qDebug().noquote() << QStringLiteral("CBNAThread geöffnet");
}

CBNAThread::~CBNAThread() = default;

void CBNAThread::starte_konvertierung(CPRInterface* handle)
{
    fhandle = handle;
    setWindowTitle(tr("Orvesta - Netze und Störungen exportieren (BNA-Format)"));
    neue_titelzeile(CQString(tr("Netze und Störungen exportieren (BNA-Format)")));
    fschritte = 110;
    if (fprogressbar) fprogressbar->setMaximum(fschritte);
    // Started last, so the handle and the bar's range are in place before the work begins.
    starte_thread(new CBThread(this, fhandle));
}

void CBNAThread::thread_beendet()
{
    if (ist_wartecursor_an()) ::setze_wartecursor(false, false);
    // Done after a failed run too, before the outcome is examined.
    if (fhandle && fhandle->fowner) fhandle->fowner->aktualisiere_status();
    if (fprogressbar) fprogressbar->setMaximum(fschritte);
    setze_fortschritt(static_cast<unsigned>(fschritte));
    if (ist_fehlerfrei()) {
        // The dialog closes itself only after an error-free run that need not be held open; after
        // an error it stays.
        if (!ist_offen_halten()) close();
        neue_textzeile(CQString(tr("- Vorgang beendet -")), 0);
    } else {
        protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString("thread_beendet"),
                              CQString(tr("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    }
}
