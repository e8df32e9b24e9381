/*
 * Runs the conversion of the transfer dialog in a worker thread and shows its progress in a log
 * dialog. starte_konvertierung keeps the handle and starts the worker, which finds the transfer
 * dialog through that handle and lets it convert. When the worker has ended, thread_beendet
 * refreshes the transfer dialog and evaluates the errors.
 */
#include "gas/bna/cgasbnathread.h"

#include "gas/bna/cgasbnakonvert.h"
#include "gas/bna/cgasrinterface.h"

#include "foundation/core/cfehler.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QtDebug>

ORV_NUR_RECORD_DEF(CGasBNAThread, "CGasBNAThread")

CGasBThread::CGasBThread(CCBaseLog* log, CGasRInterface* handle) : flog(log), finterface(handle) {}

CGasBThread::~CGasBThread() = default;

void CGasBThread::run()
{
    // The dialog is looked up when the thread runs; if there is none, the thread ends without
    // work.
    CGasBNAKonvert* dialog = gib_gas_bna_dialog(finterface);
    if (!dialog) return;
    try {
        dialog->konvertiere_netze_und_stoerungen(flog);
    } catch (CFehlerBasis& f) {
        CQCat::gib_instanz()->error(CQString(QCoreApplication::translate("CGasBThread", "Fehler beim Export")));
        f.melde(true);
    }
}

CGasBNAThread::CGasBNAThread(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
    qDebug().noquote() << QStringLiteral("CGasBNAThread geöffnet");
}

CGasBNAThread::~CGasBNAThread() = default;

void CGasBNAThread::starte_konvertierung(CGasRInterface* handle)
{
    // Kept before the start, because thread_beendet finds the dialog through it.
    finterface = handle;
    setWindowTitle(tr("Orvesta - GAS Netze und Störungen konvertieren (BNetzA-Format)"));
    neue_titelzeile(CQString(tr("GAS Netze und Störungen konvertieren (BNetzA-Format)")));
    fschritte = 110;
    setze_gesamtschritte(fschritte);
    if (fprogressbar) fprogressbar->setMaximum(static_cast<int>(fschritte));
    starte_thread(new CGasBThread(this, finterface));
}

void CGasBNAThread::thread_beendet()
{
    ::setze_wartecursor(false, false);
    // Looked up again, since the result may be null by now.
    if (CGasBNAKonvert* dialog = gib_gas_bna_dialog(finterface)) {
        dialog->beende_konvertierung();
        dialog->aktualisiere_status();
    }
    if (fprogressbar) fprogressbar->setMaximum(static_cast<int>(fschritte));
    setze_fortschritt(fschritte);
    // Without errors the window closes unless it is to be kept open; after an error it stays, so
    // that the log can be read.
    if (ist_fehlerfrei()) {
        if (!ist_offen_halten()) close();
        neue_textzeile(CQString(tr("- Vorgang beendet -")), 0);
    } else {
        protokolliere_meldung(E_SYNTAXFEHLER, kurzausgabe_klasse(), CQString("thread_beendet"),
                              CQString(tr("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    }
}
