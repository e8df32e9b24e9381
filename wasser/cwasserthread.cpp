/*
 * Loads the rule files, networks and faults of the water sector in a worker thread and reports
 * into the log of the dialog that started it. The worker's run picks one of two entries: the
 * start-up load, which reads rules and rights and then goes on to the data, or the data read
 * alone. Both lead to lese_netze_und_stoerungen, so a change there affects start-up and re-read
 * alike. run discards the boolean results, so errors of the job show through the log and its error
 * mark.
 */
#include "wasser/cwasserthread.h"

#include "wasser/cux_wasser.h"
#include "wasser/cwasserrechte.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/wasser_verbindung.h"
#include "sektor/csektorverbindung.h"

#include "users/anmeldung/benutzertabelle.h"
#include "users/rechte/caclright.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QCoreApplication>

namespace {

// Type of the central log's error entries of the loading job.
constexpr int WASSER_LOG_FEHLER = 2;

QString tr_thread(const char* text) { return QCoreApplication::translate("CWasserThread", text); }

void zeile(CCBaseLog* log, const QString& text)
{
    if (log) log->schreibe_zeile(CQString(text), 0);
}

void melde_fehler(CCBaseLog* log, const QString& text)
{
    protokolliere_meldung(WASSER_LOG_FEHLER, kurzausgabe_klasse(), CQString("DBEinlesenInThread"), CQString(text),
                          log);
    // Without a log the message is still recorded above; only the mark is left out.
    if (log) log->markiere_fehler();
}

CQString regeldatei(const char* name)
{
    return CQString(suche_support_datei(QString::fromLatin1(name), true, true));
}

}  // namespace

CWasserThread::CWasserThread(QWidget* eltern, const CQString& name, bool modal, Qt::WindowFlags flags)
    : CSektorLadedialog(eltern, name, flags, "CWasserThread")
{
    setModal(modal);
}

CWasserThread::~CWasserThread() = default;

void CWasserThread::starte(int modus)
{
    const CQString titel(windowTitle());
    starte_job(modus, new CWasserThreadWork(this, modus, titel));
}

void CWasserThread::aktualisiere_sektor()
{
    if (CUX_Wasser* modul = CUX_Wasser::gib_instanz()) modul->aktualisiere_aktives_fenster();
}

CWasserThreadWork::CWasserThreadWork(CCBaseLog* log, int modus, const CQString& titel)
    : flog(log), ftitel(titel), fmodus(modus)
{
}

void CWasserThreadWork::run()
{
    // Any other mode, such as the member's initial -1, ends the thread without reading.
    if (fmodus == WASSER_LADEN_INITIALISIERUNG) (void)lese_regelwerke(flog);
    else if (fmodus == WASSER_LADEN_DATENBANK) (void)lese_netze_und_stoerungen(flog);
}

bool lese_regelwerke(CCBaseLog* log)
{
    CQCat* cat = CQCat::gib_instanz();
    // Both imports share this try block: when the network rules fail, the fault rules are not
    // attempted.
    try {
        zeile(log, tr_thread("Einlesen Regelwerk Netzdaten (Wasser)..."));
        const CQString netzregeln = regeldatei("dvgw_regelwerk_wassernetzdaten.inf");
        CWasserNetze::importiere_netzregel(netzregeln, netzregeln);
        cat->info(CQString(tr_thread("Regelwerk Netzdaten (Wasser) eingelesen")));
        zeile(log, tr_thread("Einlesen Regelwerk Störungsdaten (Wasser)..."));
        const CQString stoerungsregeln = regeldatei("dvgw_regelwerk_wasserstoerdaten.inf");
        CWasserStoerungen::importiere_regeln(stoerungsregeln, stoerungsregeln);
        cat->info(CQString(tr_thread("Regelwerk Störungsdaten (Wasser) eingelesen")));
    } catch (CFehlerBasis& fehler) {
        // A failed rule file does not end the load. The error is reported and marked, then rights
        // and data are still read below.
        cat->error(CQString(tr_thread("Fehler beim Lesen der Regelwerk Dateien Netz-/Störungsdaten (Wasser)")));
        fehler.melde(true);
        if (log) log->markiere_fehler();
    }
    // Inside the server nothing is loaded without the per-network rights. In
    // the desktop the session's rights answer every question of the lists,
    // so the data are read either way.
    const bool rechte = CAclRight::netz_rechte_einlesen(log);
    if (!rechte && ist_server()) return false;
    return lese_netze_und_stoerungen(log);
}

bool lese_netze_und_stoerungen(CCBaseLog* log)
{
    // Lives until the function returns, so both reads below fall within its lifetime. Its error
    // text is empty on success.
    CSektorThreadVerbindung verbindung(gib_wasser_sektorverbindung());
    if (!verbindung.gib_fehler().isEmpty()) {
        // Nothing read: the job must not end as if it had been.
        melde_fehler(log, verbindung.gib_fehler());
        return false;
    }

    zeile(log, tr_thread("Netzdaten (Wasser) einlesen..."));
    try {
        // Networks come before faults, and a failure here returns before the faults are tried.
        CWasserNetze::lese_netze(nullptr);
        CQCat::gib_instanz()->info(CQString(tr_thread("Netzdaten (Wasser) eingelesen")));
    } catch (CFehlerBasis& fehler) {
        melde_fehler(log, tr_thread("Fehler beim Lesen der Netzdaten (Wasser)"));
        fehler.melde(true);
        return false;
    }

    // The list of the rights page is renewed as soon as the networks are read, even if the fault
    // read below then fails. Without the module or its rights page there is nothing to renew.
    if (CUX_Wasser* modul = CUX_Wasser::gib_instanz())
        if (modul->gib_rechteseite()) (void)CWasserRechte::erneuere_netzliste(true);

    zeile(log, tr_thread("Störungsdaten (Wasser) einlesen..."));
    try {
        CWasserStoerungen::lese_stoerungen(nullptr, CQString());
        CQCat::gib_instanz()->info(CQString(tr_thread("Störungsdaten (Wasser) eingelesen")));
    } catch (CFehlerBasis& fehler) {
        melde_fehler(log, tr_thread("Fehler beim Lesen der Störungsdaten (Wasser)"));
        fehler.melde(true);
        return false;
    }
    // True means connection, networks and faults all succeeded. It says nothing about the rule
    // files, whose failure lese_regelwerke only marks in the log.
    return true;
}
