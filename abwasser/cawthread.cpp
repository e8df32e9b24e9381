/*
 * Reads the sewage networks and then the faults in a worker thread, under a dialog that serves as
 * the worker's log. starte hands the mode to the worker, whose run picks one of two free
 * functions: the start-up load reads the session's rights first and then joins the path of the
 * plain re-read. Failures reach the dialog as an error mark in the log, because run drops the
 * returned bool. The order matters: a failed network read ends the job before the faults are
 * tried.
 */
#include "abwasser/cawthread.h"

#include "abwasser/aw_registrierung.h"
#include "abwasser/aw_verbindung.h"
#include "abwasser/cawrechte.h"
#include "abwasser/cux_aw.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/cawstoerungen.h"
#include "sektor/csektormodul.h"
#include "sektor/csektorverbindung.h"
#include "sektor/sektor_dienste.h"

#include "users/anmeldung/benutzertabelle.h"
#include "users/rechte/caclright.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QProgressBar>

namespace {

// Type of the central log's error entries of the sewage jobs.
constexpr int AW_LOG_FEHLER = 2;

QString tr_thread(const char* text) { return QCoreApplication::translate("CABWThread", text); }

void zeile(CCBaseLog* log, const QString& text)
{
    // A null log is allowed; the line is then dropped and the load runs on unseen.
    if (log) log->schreibe_zeile(CQString(text), 0);
}

}  // namespace

CABWThread::CABWThread(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CSektorLadedialog(eltern, name, flags, "CABWThread")
{
}

CABWThread::~CABWThread() = default;

void CABWThread::starte(int modus)
{
    starte_job(modus, new CABWThreadWork(this, modus, CQString(windowTitle())));
}

void CABWThread::aktualisiere_sektor()
{
    // The module may not exist; then there are no actions to refresh.
    if (CUX_AW* modul = gib_aw_modul()) modul->aktualisiere_aktionen();
}

CABWThreadWork::CABWThreadWork(CCBaseLog* log, int modus, const CQString& titel)
    : flog(log), fmodus(modus), ftitel(titel)
{
}

void CABWThreadWork::run()
{
    // Any other mode, such as the field's initial -1, ends the thread without reading.
    if (fmodus == AW_LADEN_INITIALISIERUNG) (void)initialisiere_abwasserdaten(flog);
    else if (fmodus == AW_LADEN_DATENBANK) (void)lese_abwasserdaten(flog);
}

bool initialisiere_abwasserdaten(CCBaseLog* log)
{
    // Inside the server the per-network rights are read into its list and
    // nothing is loaded without them. In the desktop the session's rights
    // answer every question of the lists, so the data are read either way.
    const bool rechte = CAclRight::netz_rechte_einlesen(log);
    if (!rechte && ist_server()) return false;
    return lese_abwasserdaten(log);
}

bool lese_abwasserdaten(CCBaseLog* log)
{
    bool ok = true;
    // A local object on purpose: it lives until the function returns and so spans both the network
    // and the fault read.
    CSektorThreadVerbindung verbindung(gib_aw_sektorverbindung());
    if (!verbindung.gib_fehler().isEmpty()) {
        // Nothing read: the job must not end as if it had been.
        protokolliere_meldung(AW_LOG_FEHLER, kurzausgabe_klasse(), CQString("DBEinlesenInThread"),
                              CQString(verbindung.gib_fehler()), log);
        if (log) log->markiere_fehler();
        return false;
    }

    zeile(log, tr_thread("Netzdaten (Abwasser) einlesen..."));
    try {
        CAWNetze::lade_netze();
        CQCat::gib_instanz()->info(CQString(tr_thread("Netzdaten (Abwasser) eingelesen")));
    } catch (CFehlerBasis& fehler) {
        protokolliere_meldung(AW_LOG_FEHLER, kurzausgabe_klasse(), CQString("DBEinlesenInThread"),
                              CQString(tr_thread("Fehler beim Lesen der Netzdaten (Abwasser)")), log);
        // The mark comes on top of the message, since the message alone isn't relied on to make
        // the job count as failed.
        if (log) log->markiere_fehler();
        fehler.melde(true);
        return false;
    }

    // The rights page works on copies of the network keys, so they are read anew once the networks
    // are loaded; passing true asks for that. This step is skipped when there is no module or no
    // page yet.
    if (CUX_AW* modul = gib_aw_modul())
        if (CAWRechte* seite = modul->gib_rechteseite()) (void)seite->gib_netzschluessel(true);

    zeile(log, tr_thread("Störungsdaten (Abwasser) einlesen..."));
    try {
        CAWStoerungen::lade_stoerungen(nullptr, CQString());
        CQCat::gib_instanz()->info(CQString(tr_thread("Störungsdaten (Abwasser) eingelesen")));
    } catch (CFehlerBasis& fehler) {
        protokolliere_meldung(AW_LOG_FEHLER, kurzausgabe_klasse(), CQString("DBEinlesenInThread"),
                              CQString(tr_thread("Fehler beim Lesen der Störungsdaten (Abwasser)")), log);
        if (log) log->markiere_fehler();
        fehler.melde(true);
        // Unlike a network failure this doesn't undo or cut short anything: the networks read
        // above stay loaded, and just the result turns false.
        ok = false;
    }
    return ok;
}
