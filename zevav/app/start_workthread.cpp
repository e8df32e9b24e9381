/*
 * Runs the sector's long jobs on a worker thread behind a log dialog and does the follow-up when
 * they end. daten_einlesen creates the dialog, starte hands a CLoadThread copies of the
 * parameters, and run picks the job by mode. thread_beendet then refreshes the module after a data
 * load, writes the outcome and decides whether the dialog closes. setze_parameter has to come
 * before starte, because the worker keeps its own copies.
 */
#include "zevav/app/start_workthread.h"

#include "zevav/app/bna_exceldialog.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/start_modul.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/shell/hauptfenster_dienste.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QMdiArea>
#include <QStatusBar>

#include <atomic>

namespace {

QString tr_work(const char* text)
{
    return QCoreApplication::translate("CWorkThread", text);
}

// Kept outside the dialog so that wurde_abgebrochen can still answer after the dialog has been
// deleted. Each new dialog resets it, so an earlier cancellation does not count for the next job.
std::atomic<bool> gabgebrochen{false};

bool ist_fnn_version() { return gib_kundenversion() == 91u || gib_kundenversion() == 92u; }

}  // namespace

// ---------------------------------------------------------------------------
// Worker

CLoadThread::CLoadThread(CWorkThread* dialog, int modus, int jahr, const CQString& text1,
                         const CQString& text2, const CQString& text3)
    : fdialog(dialog), fmodus(modus), fjahr(jahr), ftext1(text1), ftext2(text2), ftext3(text3)
{
}

// Any mode other than 0 and 2 ends the thread at once without doing a job.
void CLoadThread::run()
{
    if (fmodus == 0) {
        loadTasksInThread(fdialog);
    } else if (fmodus == 2) {
        erzeuge_bna_excelausgabe(fdialog, fjahr, ftext1, ftext2, ftext3);
    }
}

// ---------------------------------------------------------------------------
// Dialog

ORV_NUR_RECORD_DEF(CWorkThread, "CWorkThread")

CWorkThread::CWorkThread(QWidget* eltern, const CQString& titel, Qt::WindowFlags flags)
    : CCDiagLog(eltern, titel, flags)
{
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("CWorkThread geöffnet")));
    gabgebrochen = false;
    setze_abbruch_knopf(true);
}

CWorkThread::~CWorkThread() { verlasse_loggruppen(); }

void CWorkThread::setze_parameter(int jahr, const CQString& text1, const CQString& text2,
                                  const CQString& text3)
{
    fjahr = jahr;
    ftext1 = text1;
    ftext2 = text2;
    ftext3 = text3;
}

void CWorkThread::starte(int modus)
{
    fmodus = modus;
    if (modus == 0) {
        const CQString titel(gib_programmname() + QStringLiteral(" - ") + tr_work("Initialisierung"));
        setWindowTitle(titel);
        schreibe_titelzeile(titel);
        setze_gesamtschritte(110u);
    } else if (modus == 2) {
        setWindowTitle(tr_work("Excelexport"));
    }
    starte_thread(new CLoadThread(this, fmodus, fjahr, ftext1, ftext2, ftext3));
}

bool CWorkThread::wurde_abgebrochen() { return gabgebrochen.load(); }

void CWorkThread::thread_beendet()
{
    const bool abgebrochen = gib_abbruch();
    gabgebrochen = abgebrochen;
    // Fills the progress bar after a job that was not cancelled. The total is set again because
    // starte sets it for mode 0 only; a cancelled job keeps the progress it had reached.
    if (!abgebrochen) {
        setze_gesamtschritte(110u);
        setze_fortschritt(110u);
    }

    CUX_Zevav* modul = gib_zevav_modul();
    // The follow-up of the data load also runs after a cancellation, so the views match whatever
    // was loaded by then. The module can be null, so each use of it is guarded.
    if (fmodus == 0) {
        SZevavAnbindung& a = gib_zevav_anbindung();
        ::setze_wartecursor(true);
        if (modul) {
            if (!ist_fnn_version()) modul->aktualisiere_datenbaum();
            modul->nach_dem_laden();
            modul->aktualisiere_toolbars();
        }
        zeige_statusmeldung(CQString(tr_work("Bereit")), 2000);
        if (modul && gib_uint_einstellung("/Privat/Stoerungsliste_beim_Start") != 0u)
            modul->zeige_stoerungsliste_nach_laden();
        if (modul && modul->fdock && a.gib_dockwidget) {
            if (QDockWidget* dock = a.gib_dockwidget(modul->fdock))
                dock->setVisible(einstellung_ist_ja("/Orvesta/Datenbaum_bei_Start"));
        }
        if (gib_uint_einstellung("/Privat/Fensteranordnung") == 1u) {
            if (QMdiArea* mdi = gib_mdi_bereich()) {
                mdi->setViewMode(QMdiArea::TabbedView);
                mdi->setTabsClosable(true);
            }
        }
        ::setze_wartecursor(false);
        // %L1 writes the number with the digit grouping of the default locale: 2097152 / 1024 =
        // 2048 appears as 2.048 in German.
        CQCat::gib_instanz()->info(CQString(
            tr_work("Belegter Arbeitsspeicher (kB):%L1").arg(gib_arbeitsspeicher() / 1024u)));
    }

    // Asked only after the follow-up. Errors win over the normal end line, while the line about
    // cancellation is written in addition to either result.
    const bool ok = ist_fehlerfrei();
    if (!ok) {
        protokolliere_meldung(E_SYNTAXFEHLER, klassen_id(), CQString("thread_beendet"),
                              CQString(tr_work("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    } else if (!abgebrochen) {
        schreibe_zeile(CQString(tr_work("- Vorgang beendet -")), 0);
    }
    if (abgebrochen) schreibe_zeile(CQString(tr_work("- Vorgang wurde abgebrochen !! -")), 2);

    // A batch run closes the dialog in every case, since nobody may be there to do it, and passes
    // errors on to the batch object. Otherwise it closes only without errors and when it is not to
    // be held open, so that the messages stay readable. A cancelled job without errors closes too.
    CBatchLauf& batch = gib_batchlauf();
    if (batch.ist_batch()) {
        if (!ok) batch.markiere_fehler(true, QStringLiteral("CWorkThread::thread_beendet()"));
        close();
    } else if (ok && !ist_offen_halten()) {
        close();
    }
}

// ---------------------------------------------------------------------------
// Module

void CUX_Zevav::daten_einlesen()
{
    SZevavAnbindung& a = gib_zevav_anbindung();
    // The year's dialog replaces the normal load in this mode. In the NSL import mode neither
    // branch loads anything.
    if (ist_fnn_auswertung()) {
        if (!a.waehle_anonymes_jahr) {
            meldung_nicht_implementiert(QStringLiteral("CUX_Zevav::daten_einlesen()"));
        } else {
            // The year's dialog empties the data and loads the chosen year.
            a.waehle_anonymes_jahr(nullptr);
        }
    } else if (!ist_nlsimport_modus()) {
        if (QStatusBar* leiste = gib_statusleiste()) leiste->showMessage(tr("Daten Einlesen"));
        auto* dialog = new CWorkThread(gib_hauptwidget(), CQString());
        fworkthread = dialog;
        // It deletes itself when it closes: the module forgets it then.
        connect(dialog, &QObject::destroyed, this, [this, dialog] {
            // The captured pointer is only compared, never followed, because the dialog is already
            // being destroyed. If the module has a newer dialog by then, that one is kept. With
            // the module as context, Qt drops the connection when the module goes first.
            if (fworkthread == dialog) fworkthread = nullptr;
        });
        dialog->starte(0);
        // Blocks until the dialog closes, so the code after it, and the rest of
        // erzeuge_zevav_modul, runs only then.
        dialog->exec();
    }
    if (ist_scada_only() && fdock && a.entferne_scada_tabs) a.entferne_scada_tabs(fdock);
}

void CUX_Zevav::aktualisiere_toolbars()
{
    if (QMdiArea* mdi = gib_mdi_bereich()) {
        // The active window is passed on as if it had just been activated, which lets the slot
        // bring the bars in line with it.
        if (QMdiSubWindow* fenster = mdi->activeSubWindow()) SlotNeuesAktFenster(fenster);
    }
    const CQString zustand(QString::fromStdString(gib_sv_privat_toolbareingeblendet().gib_wert()));
    // Without a stored state the bars stay as they are. Otherwise one and the same state text goes
    // to all of them, including the damage module's bar.
    if (gib_sv_privat_toolbareingeblendet().ist_leer() || zustand.isEmpty()) {
        CQCat::gib_instanz()->debug(CQString("stoolbareingeblendet.ist_leer()"));
        return;
    }
    if (ist_fnn_version()) return;
    for (CQToolBar* leiste : {ftoolbar_netz, ftoolbar_stoe, ftoolbar_tools})
        if (leiste) leiste->setze_zustand(zustand);
    SZevavAnbindung& a = gib_zevav_anbindung();
    if (QObject* schaden = gib_schadensmodul(); schaden && a.gib_schadenstoolbar) {
        // The hook's object is a bar only if the cast succeeds; null or another type is skipped.
        if (auto* leiste = qobject_cast<CQToolBar*>(a.gib_schadenstoolbar(schaden))) leiste->setze_zustand(zustand);
    }
}

void CUX_Zevav::nach_dem_laden() {}
