/*
 * Takes an evaluation from the start request to the finished table. starte_auswertung turns the
 * requested mode into a run on a worker thread or on the calling thread. For a worker,
 * starte_rechnung starts it, and slot_timer polls it, raises the evaluation's cancel flag when the
 * job log asks for that, and calls thread_beendet at the end. That step shows the result and, in
 * an automatic run, exports it. Worker and control share the evaluation and the model, so both
 * must outlive the thread. setze_auswertung has to come before a start.
 */
#include "evaluations/cbasisauswertungcontrol.h"

#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertkonf.h"
#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/widgets/csplittwidget.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/ccdateilog.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/ctable.h"

#include <QMessageBox>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kUngesetzt = 99999999;
// Poll interval in milliseconds. A thread that ends 450 ms after the start is noticed at the third
// tick, at about 600 ms.
constexpr int kTakt = 200;

CQCat& kategorie()
{
    // Created at the first use and not deleted, so logging still works while other static objects
    // are being destroyed.
    static CQCat* kat = new CQCat("Orvesta.CBasisAuswertungControl");
    return *kat;
}

void debug_zeile(const CQString& text)
{
    kategorie().debug(text);
}

bool ist_abgebrochen(CBasisAuswertungen* auswertung)
{
    return auswertung && auswertung->fabbruch.load();
}

}  // namespace

CBasisAuswertungControl::CBasisAuswertungControl(QObject* eltern, const CQString&, const bool& automatisch)
    : QObject(eltern), fautomatisch(automatisch), fauswertungstyp(kUngesetzt)
{
    ftimer = new QTimer(this);
    // Single shot: slot_timer must rearm it after each look at the thread, so polling ends by
    // itself once a tick does not.
    ftimer->setSingleShot(true);
}

CBasisAuswertungControl::~CBasisAuswertungControl()
{
    if (fthread) {
        // The worker fills the abstraction: it must be gone first.
        if (fauswertung) fauswertung->fabbruch = true;
        // Cancelling is a request, so the wait lasts until the worker returns by itself. Deleting
        // a QThread that is still running would abort the program.
        fthread->wait();
        delete fthread;
        fthread = nullptr;
        ::setze_wartecursor(false);
    }
    delete fabstraktion;
    fabstraktion = nullptr;
    delete fpresentation.data();
    delete ftimer;
    ftimer = nullptr;
}

// Call once: a second call would connect each signal twice and run the slots twice per event.
void CBasisAuswertungControl::verbinde_signale()
{
    if (CBasisAuswertungPresentation* fenster = fpresentation) {
        connect(fenster, &CBasisAuswertungPresentation::tableHeaderClicked_signal, this,
                &CBasisAuswertungControl::sortierewerte_slot);
        connect(fenster, &CBasisAuswertungPresentation::tableaktualisieren_signal, this,
                &CBasisAuswertungControl::refresh_slot);
        connect(fenster, &CBasisAuswertungPresentation::auswertung_signal, this,
                &CBasisAuswertungControl::auswertung_slot);
        connect(fenster, &CBasisAuswertungPresentation::event_in_zeile_signal, this,
                &CBasisAuswertungControl::zeileaction_slot);
        connect(fenster, &CBasisAuswertungPresentation::event_rmb_zeile_signal, this,
                &CBasisAuswertungControl::zeileRMB_slot);
        connect(fenster, &CBasisAuswertungPresentation::event_move_zeile_signal, this,
                &CBasisAuswertungControl::zeileMove_slot);
        connect(fenster, &CBasisAuswertungPresentation::event_setHG_zeile_signal, this,
                &CBasisAuswertungControl::zeilesetHG_slot);
        connect(fenster, &CBasisAuswertungPresentation::event_BearbeitungAbgeschlossen_zeile_signal, this,
                &CBasisAuswertungControl::zeileBearbeitungAbgeschlossen_slot);
        connect(fenster, &CBasisAuswertungPresentation::event_action_request, this,
                &CBasisAuswertungControl::awaction_slot);
    }
    if (ftimer) connect(ftimer, &QTimer::timeout, this, &CBasisAuswertungControl::slot_timer);
}

void CBasisAuswertungControl::setze_auswertung(CBasisAuswertungen* auswertung, int typ)
{
    // The control keeps the bare pointer and does not delete it in its destructor, so the caller
    // must keep the evaluation alive as long as the control uses it.
    fauswertung = auswertung;
    fauswertungstyp = typ;
}

// Splits the mode into where to compute (laufen) and what to pass on (m). With a sector that
// computes on the thread, mode 0 gives Starten(0), mode 2 gives fuelle_modell(0) here and mode 3
// gives Starten(0); mode 1 gives Starten(1), or Starten(0) if the sector builds automatically.
bool CBasisAuswertungControl::starte_auswertung(const int& modus)
{
    const int typ = fauswertung ? fauswertung->gib_aktuelle_auswertung() : kUngesetzt;
    bool laufen = true;
    int m = modus;
    if (modus == 2) {
        laufen = false;
        m = 0;
    } else if (modus == 3) {
        m = 0;
    }
    CBasisAWInterface* sektor = gib_aw_interface();
    if (m == 1 && sektor && sektor->automatischer_aufbau()) m = 0;
    if (sektor && !sektor->rechnet_im_thread(typ)) {
        laufen = false;
        // Undoes the change to 0 above: a sector that does not compute on the thread gets mode 1
        // as asked, even if it builds automatically.
        if (modus == 1) m = 1;
    }
    if (fabstraktion) fabstraktion->setze_auswertung(fauswertung);
    try {
        if (fpresentation) fpresentation->setze_auswertung(fauswertung, fauswertungstyp, fautomatisch);
        if (laufen) {
            Starten(m);
            emit control_signal();
        } else {
            if (fabstraktion) fabstraktion->fuelle_modell(m);
            // Without a thread nothing will call back later, so the closing step follows directly.
            // An automatic run needs thread_beendet for the export; that method calls
            // zeige_ergebnis itself.
            if (!fautomatisch)
                zeige_ergebnis(m);
            else
                thread_beendet();
        }
    } catch (CQFehler& fehler) {
        ::setze_wartecursor(false);
        protokolliere_ausnahme(fehler.gib_text(), __LINE__);
        // An unattended run shows no message box, since it would wait for a click; the caller
        // learns of the error by the return value.
        if (!fautomatisch) {
            QMessageBox::critical(gib_hauptwidget(), tr("Fehler"), tr("Fehler bei der Auswertung."),
                                  QMessageBox::Ok);
        }
        return false;
    }
    return true;
}

void CBasisAuswertungControl::berechne_tabelle(const int& modus)
{
    if (!fabstraktion) return;
    try {
        // An exception must not leave this method on the worker thread: one that escapes a thread
        // function ends the whole program.
        fabstraktion->fuelle_modell(modus);
    } catch (CQFehler& fehler) {
        protokolliere_ausnahme(fehler.gib_text(), __LINE__);
    }
}

bool CBasisAuswertungControl::zeige_ergebnis(const int& modus)
{
    ::setze_wartecursor(true);
    // Read once, so table and window state follow the same answer even if the flag is raised in
    // between.
    const bool abgebrochen = ist_abgebrochen(fauswertung);
    if (fpresentation) {
        if (CTable* tabelle = fpresentation->gib_tabelle()) {
            if (abgebrochen) tabelle->setNumRows(0);
            if (fabstraktion) fabstraktion->uebertrage_in_tabelle(tabelle);
        }
    }
    if (ftimer) ftimer->stop();
    if (fpresentation) {
        // A failed run leaves the earlier rows standing: marked as not current.
        if (abgebrochen || (fabstraktion && fabstraktion->ist_fehlgeschlagen()))
            fpresentation->markiere_tabelle_veraltet();
        else
            fpresentation->zeige_laufstatus(0, modus == 1);
    }
    ::setze_wartecursor(false);
    return true;
}

QObject* CBasisAuswertungControl::gib_presentation()
{
    return fpresentation.data();
}

bool CBasisAuswertungControl::zeige_und_starte()
{
    if (fauswertung) {
        if (fabstraktion) fabstraktion->setze_auswertung(fauswertung);
        if (fpresentation) fpresentation->setze_auswertung(fauswertung, fauswertungstyp, false);
        if (!starte_auswertung(0)) return false;
    }
    if (fpresentation) fpresentation->show();
    emit control_signal();
    return true;
}

bool CBasisAuswertungControl::starte_mit_optionen(const bool& mit_einstellungen, const bool& berechnen)
{
    if (fauswertung) {
        if (fpresentation) {
            if (CComboBox* combo = fpresentation->gib_auswertungscombo())
                combo->setze_aktuellen_text(gib_sektor_auswertungsname(fauswertungstyp));
        }
        int modus = 0;
        if (!berechnen) modus = 1;
        // Checked last so that it wins: an automatic run with berechnen false goes from mode 1 to
        // mode 3 and computes all the same.
        if (fautomatisch) modus = 3;
        if (!starte_auswertung(modus)) return false;
    }
    if (fautomatisch && fpresentation) fpresentation->hide();
    if (!mit_einstellungen && fpresentation) {
        if (CSplittWidget* splitter = fpresentation->gib_splitter()) splitter->verberge_links(true);
    }
    if (fautomatisch) return true;
    if (fpresentation) fpresentation->show();
    if (mit_einstellungen) emit control_signal();
    return true;
}

void CBasisAuswertungControl::fenster_geschlossen()
{
    emit auswertung_signal(-1);
}

bool CBasisAuswertungControl::ist_presentation(QObject* objekt)
{
    // The null test matters: once the window is gone fpresentation is null, and a null objekt
    // would otherwise match it.
    return objekt && objekt == fpresentation.data();
}

// Common end of a run, reached from slot_timer, from starte_rechnung for modes other than 0, and
// from starte_auswertung for an automatic run without a thread. The first part closes the run log,
// the middle shows the result, and the rest belongs to automatic runs.
void CBasisAuswertungControl::thread_beendet()
{
    // slot_timer has already deleted the thread, so the pointer may be tested and cleared here but
    // not followed.
    if (fthread) {
        debug_zeile(CQString("CBasisAuswertungControl::thread_beendet"));
        fthread = nullptr;
    }
    if (!fautomatisch && fauswertung && fauswertung->fprotokoll) {
        CCDateiLog* protokoll = fauswertung->fprotokoll;
        const CQString datei = protokoll->schliesse_datei();
        if (!protokoll->ist_fehlerfrei()) {
            auto* box = new CCMessageBox(gib_hauptwidget(), CQString(tr("Orvesta")), CQString());
            box->setze_icon(2);
            box->neue_titelzeile(CQString(tr("Auswertung")));
            box->setze_quelle(datei);
            box->exec();
        }
    }
    zeige_ergebnis(fstartmodus);
    if (!fautomatisch) return;

    CCBaseLog* joblog = gib_autoauswertlauf().faktives_log.load();
    if (fauswertung && fauswertung->fkonfiguration && fpresentation) {
        int zeilen = 0;
        int spalten = 0;
        if (CTable* tabelle = fpresentation->gib_tabelle()) {
            zeilen = tabelle->rowCount();
            spalten = tabelle->columnCount();
        }
        // An empty result is a warning in the job log, not an end: the export below still runs.
        if (joblog && (zeilen < 1 || spalten < 1)) {
            protokolliere_meldung(E_WARNUNG, nullptr, CQString("CBasisAuswertungControl::thread_beendet"),
                                  CQString(tr("ACHTUNG: Die Auswertung ergibt keine Ergebnisse!")), joblog,
                                  true);
        }
        fpresentation->exportiere_excel(false, fauswertung->fkonfiguration->gib_name());
    }
    // A cancelled job does not set the continue flag, and neither does a run without a job log.
    if (joblog && !joblog->gib_abbruch()) gib_autoauswertlauf().fweiter = true;
    fenster_geschlossen();
    if (fauswertung) fauswertung->auswertung_beendet();
}

void CBasisAuswertungControl::Starten(const int&) {}

void CBasisAuswertungControl::starte_rechnung(const CQString& klasse, const int& modus,
                                              const FThreadErzeuger& erzeuge)
{
    debug_zeile(klasse + CQString("::Starten"));
    // Kept because the thread ends after this call has returned; thread_beendet then hands the
    // mode to zeige_ergebnis.
    fstartmodus = modus;
    if (modus != 0) {
        ::setze_wartecursor(true);
        thread_beendet();
        ::setze_wartecursor(false);
        return;
    }
    ::setze_wartecursor(true);
    if (!fautomatisch) {
        if (fpresentation) fpresentation->zeige_laufstatus(1, false);
        if (fauswertung) {
            if (!fauswertung->fprotokoll) fauswertung->fprotokoll = new CCDateiLog();
            fauswertung->fprotokoll->oeffne();
        }
    }
    QThread* thread = erzeuge ? erzeuge(gib_autoauswertlauf().faktives_log.load(), 5, fauswertung) : nullptr;
    if (!thread) {
        ::setze_wartecursor(false);
        return;
    }
    fthread = thread;
    thread->start();
    ftimer->start(kTakt);
}

void CBasisAuswertungControl::refresh_slot()
{
    starte_auswertung(0);
}

void CBasisAuswertungControl::auswertung_slot(int typ)
{
    emit auswertung_signal(typ);
}

void CBasisAuswertungControl::sortierewerte_slot(int spalte)
{
    ::setze_wartecursor(true);
    // The model is sorted and then written to the table again, with repainting off so that the
    // half-filled state is not drawn.
    if (fabstraktion) fabstraktion->sortiere(spalte);
    CTable* tabelle = fpresentation ? fpresentation->gib_tabelle() : nullptr;
    if (tabelle) tabelle->setUpdatesEnabled(false);
    if (fabstraktion && tabelle) fabstraktion->uebertrage_in_tabelle(tabelle);
    if (tabelle) tabelle->setUpdatesEnabled(true);
    ::setze_wartecursor(false);
}

void CBasisAuswertungControl::zeileaction_slot(int zeile)
{
    if (fauswertung && fauswertung->mit_maske()) fauswertung->zeige_maske(zeile);
}

void CBasisAuswertungControl::awaction_slot()
{
    if (fauswertung && fauswertung->mit_aktion()) fauswertung->fuehre_aktion_aus();
}

void CBasisAuswertungControl::zeileRMB_slot(int zeile)
{
    if (fauswertung && fauswertung->mit_loeschen()) fauswertung->loesche_zeile(zeile);
}

void CBasisAuswertungControl::zeileMove_slot(int zeile)
{
    if (fauswertung && fauswertung->mit_verschieben()) fauswertung->verschiebe_zeile(zeile);
}

void CBasisAuswertungControl::zeilesetHG_slot(int zeile)
{
    if (fauswertung) fauswertung->setze_hoehere_gewalt(zeile);
}

void CBasisAuswertungControl::zeileBearbeitungAbgeschlossen_slot(int zeile)
{
    if (fauswertung && fauswertung->mit_bearbeitung_abgeschlossen())
        fauswertung->setze_bearbeitung_abgeschlossen(zeile);
}

void CBasisAuswertungControl::slot_timer()
{
    debug_zeile(CQString("CBasisAuswertungControl::slot_timer"));
    if (!fthread) return;
    CCBaseLog* joblog = gib_autoauswertlauf().faktives_log.load();
    if (joblog && joblog->gib_abbruch()) {
        debug_zeile(CQString("CBasisAuswertungControl->Abbrechen"));
        // Sets the flag; the thread is not stopped by force. Polling goes on until it has ended by
        // itself.
        if (fauswertung) fauswertung->fabbruch = true;
    }
    if (fthread->isFinished()) {
        ftimer->stop();
        ::setze_wartecursor(false);
        delete fthread;
        thread_beendet();
    } else if (fthread->isRunning()) {
        ftimer->start(kTakt);
    } else {
        ftimer->stop();
    }
}

void CBasisAuswertungControl::protokolliere_ausnahme(const CQString& text, int zeile)
{
    // zeile is the __LINE__ of the catch block that calls this, not the place of the throw.
    kategorie().error(CQString(QStringLiteral("Ausnahme: %1. Line %2").arg(text).arg(zeile)));
}
