/*
 * Loads the networks and faults of the sector in a worker thread and reports to the dialog that
 * started it. The dialog passes itself to the worker as its log, and the worker's mode decides
 * whether the network rights are read before the data. Both modes end in DBEinlesenInThread(),
 * which reads the networks first, then refreshes the key list of the rights page, then reads the
 * faults. A failed step is marked in the log and ends the load with false.
 */
#include "fernwaerme/cfwthread.h"

#include "fernwaerme/cfwrechte.h"
#include "fernwaerme/cux_fw.h"
#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/cfwnetze.h"
#include "fernwaerme/model/cfwstoerungen.h"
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

namespace {

// Type of the central log's error entries of the loading job.
constexpr int FW_LOG_FEHLER = 2;

QString tr_thread(const char* text) { return QCoreApplication::translate("CFWThread", text); }

void zeile(CCBaseLog* log, const QString& text)
{
    if (log) log->schreibe_zeile(CQString(text), 0);
}

// The callers pass text that is only marked by QT_TRANSLATE_NOOP; it is translated here in the
// context "CFWThread", so both places must use that context.
void lesefehler(CCBaseLog* log, const char* text, CFehlerBasis& fehler)
{
    protokolliere_meldung(FW_LOG_FEHLER, kurzausgabe_klasse(), CQString("DBEinlesenInThread"),
                          CQString(tr_thread(text)), log);
    if (log) log->markiere_fehler();
    fehler.melde(true);
}

}  // namespace

CFWThread::CFWThread(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CSektorLadedialog(eltern, name, flags, "CFWThread")
{
}

CFWThread::~CFWThread() = default;

void CFWThread::starte(int modus) { starte_job(modus, new CFWThreadWork(this, modus)); }

void CFWThread::aktualisiere_sektor()
{
    if (CUX_FW* modul = CUX_FW::gib_instanz()) modul->aktualisiere_fenster();
}

CFWThreadWork::CFWThreadWork(CCBaseLog* log, int modus) : flog(log), fmodus(modus) {}

void CFWThreadWork::run()
{
    // A mode other than 0 or 1, such as the default -1, loads nothing. The results can be dropped
    // because a failed connection or read has already been marked in the log.
    if (fmodus == FW_LADEN_INITIALISIERUNG) (void)initialisiere_daten(flog);
    else if (fmodus == FW_LADEN_DATENBANK) (void)DBEinlesenInThread(flog);
}

bool initialisiere_daten(CCBaseLog* log)
{
    // Inside the server the per-network rights are read into its list and
    // nothing is loaded without them. In the desktop the session's rights
    // answer every question of the lists, so the data are read either way.
    const bool rechte = CAclRight::netz_rechte_einlesen(log);
    if (!rechte && ist_server()) return false;
    return DBEinlesenInThread(log);
}

bool DBEinlesenInThread(CCBaseLog* log)
{
    // Declared at function scope so that it outlives both reads below.
    CSektorThreadVerbindung verbindung(gib_fw_sektorverbindung());
    // An error text of the thread's connection takes precedence. If that text is empty but the
    // sector has no database connection, the fixed text is reported instead.
    if (!verbindung.gib_fehler().isEmpty() || !gib_fw_db_verbindung()) {
        // Nothing read: the job must not end as if it had been.
        const QString text = verbindung.gib_fehler().isEmpty()
                                 ? tr_thread("Orvesta-Fernwärme-Datenbank ist noch nicht verbunden")
                                 : verbindung.gib_fehler();
        protokolliere_meldung(FW_LOG_FEHLER, kurzausgabe_klasse(), CQString("DBEinlesenInThread"), CQString(text),
                              log);
        if (log) log->markiere_fehler();
        return false;
    }

    zeile(log, tr_thread("Netzdaten (Fernwärme) einlesen..."));
    try {
        CFWNetze::lese_aus_db();
        CQCat::gib_instanz()->info(CQString(tr_thread("Netzdaten (Fernwärme) eingelesen")));
    } catch (CFehlerBasis& fehler) {
        lesefehler(log, QT_TRANSLATE_NOOP("CFWThread", "Fehler beim Lesen der Netzdaten (Fernwärme)"), fehler);
        return false;
    }

    // The page's key list holds copies, so it is refilled once the new networks are in memory.
    // Without a module object or a rights page there is nothing to refresh.
    if (CUX_FW* modul = CUX_FW::gib_instanz())
        if (CFWRechte* seite = modul->gib_rechteseite()) (void)seite->gib_netzschluessel(true);

    zeile(log, tr_thread("Störungsdaten (Fernwärme) einlesen..."));
    try {
        CFWStoerungen::lese_aus_db(nullptr, CQString());
        CQCat::gib_instanz()->info(CQString(tr_thread("Störungsdaten (Fernwärme) eingelesen")));
    } catch (CFehlerBasis& fehler) {
        lesefehler(log, QT_TRANSLATE_NOOP("CFWThread", "Fehler beim Lesen der Störungsdaten (Fernwärme)"), fehler);
        // The networks read above stay in memory; only the result tells the caller that the load
        // is incomplete.
        return false;
    }
    return true;
}
