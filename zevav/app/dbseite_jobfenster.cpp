/*
 * Runs a database job in a worker thread and shows its output in a log window. Mode 0 writes the
 * script that creates the SQL tables, any other mode refreshes the check status of the faults. The
 * window sets up its texts and progress bar, tests the connection and starts the thread, which
 * writes its lines straight into the window. A replaceable generator, kept behind a mutex,
 * supplies the script's part for the damage records.
 */
#include "zevav/app/dbseite_jobfenster.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/app/einstellungen_pruefstatus.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/db/datenbank_oeffnen.h"

#include <QObject>
#include <QProgressBar>

#include <exception>
#include <mutex>

namespace {

constexpr int kFortschrittMaximum = 110;
// The leading "--" makes a line an SQL comment, so titles and notes can stand between the
// statements of the script.
const char* const kRem = "-- REM ";

std::mutex& schaden_sperre()
{
    static std::mutex sperre;
    return sperre;
}

FSchadenTabellenSql& schaden_erzeuger()
{
    static FSchadenTabellenSql erzeuger;
    return erzeuger;
}

// Returns a copy, so the generator runs with the lock already released and may itself call the
// setter without a deadlock.
FSchadenTabellenSql gib_schaden_erzeuger()
{
    std::lock_guard<std::mutex> sperre(schaden_sperre());
    return schaden_erzeuger();
}

}  // namespace

void setze_schaden_tabellen_sql(FSchadenTabellenSql erzeuger)
{
    std::lock_guard<std::mutex> sperre(schaden_sperre());
    schaden_erzeuger() = std::move(erzeuger);
}

bool ist_schaden_tabellen_sql_gesetzt()
{
    std::lock_guard<std::mutex> sperre(schaden_sperre());
    return static_cast<bool>(schaden_erzeuger());
}

CSQLThread::CSQLThread(QWidget* eltern, const CQString& name, int, Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
}

CSQLThread::~CSQLThread() = default;

void CSQLThread::starte_vorgang(int modus)
{
    fmodus = modus;
    if (fmodus == 0) {
        setWindowTitle(tr("SQL Befehle"));
        neue_titelzeile(CQString(tr("SQL Befehle zum Erzeugen der Orvesta Tabellen")));
        setze_dateityp(CQString(tr("SQL-Datei (*.sql)")), CQString("sql"));
    } else {
        setWindowTitle(tr("Prüfe Störungen"));
        neue_titelzeile(CQString(tr("Prüfstatus aller Störungen aktualisieren")));
    }
    if (fprogressbar) {
        fprogressbar->setMaximum(kFortschrittMaximum);
        fprogressbar->hide();
    }
    setze_offen_halten();
    // Asked here, on the connection's own thread.
    const bool verbunden = gib_zevav_datenbank() && pruefe_zevav_verbindung(false);
    // The thread gets only the result of the test; with false it opens no connection of its own
    // and still runs the job.
    starte_thread(new CShowSQLThread(this, fmodus, verbunden));
}

void CSQLThread::thread_beendet()
{
    ::setze_wartecursor(false);
    if (fprogressbar) fprogressbar->setMaximum(kFortschrittMaximum);
    setze_fortschritt(static_cast<unsigned int>(kFortschrittMaximum));
    if (ist_fehlerfrei()) {
        if (!ist_offen_halten()) close();
        QString zeile = QStringLiteral("- %1 -").arg(tr("Vorgang beendet"));
        // In script mode the untranslated closing line reads "-- REM - Vorgang beendet -" and
        // remains a comment within the SQL text.
        if (fmodus == 0) zeile.prepend(QLatin1String(kRem));
        neue_textzeile(CQString(zeile), 0);
    } else {
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("CSQLThread::thread_beendet"),
                              CQString(tr("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    }
}

void CSQLThread::reject()
{
    // The running thread holds a pointer to this window, so Escape or a cancel button only beeps
    // until it has finished.
    if (gib_thread() && !gib_thread()->isFinished()) {
        signalton();
        return;
    }
    CCDiagLog::reject();
}

CShowSQLThread::CShowSQLThread(CCBaseLog* log, int modus, bool mit_verbindung)
    : flog(log), fmodus(modus), fmit_verbindung(mit_verbindung)
{
}

CShowSQLThread::~CShowSQLThread() = default;

void CShowSQLThread::run()
{
    CIDataBase* db = gib_zevav_datenbank();
    // The guard object lives inside the try block, so it is already destroyed when the check after
    // the handlers looks for a remaining thread connection.
    try {
        // A connection belongs to the thread that opened it.
        const CEigeneThreadVerbindung eigene(fmit_verbindung ? db : nullptr);
        if (eigene.ist_fehlgeschlagen()) {
            if (flog) flog->schreibe_zeile(eigene.gib_fehler(), 2);
        } else {
            fuehre_aus();
        }
    } catch (CFehlerBasis& fehler) {
        // This handler comes first because such an error can report itself; other standard
        // exceptions only mark the log. Neither kind leaves run().
        fehler.melde(true);
        if (flog) flog->markiere_fehler();
    } catch (const std::exception&) {
        if (flog) flog->markiere_fehler();
    }
    // A copy made by a statement of the job itself goes with the thread.
    db = gib_zevav_datenbank();
    if (db && db->hat_thread_verbindung()) db->loesche_thread_verbindung();
}

void CShowSQLThread::fuehre_aus()
{
    if (!flog) return;
    if (fmodus != 0) {
        aktualisiere_pruefstatus(flog);
        return;
    }
    schreibe_sql_erzeugungsskript(flog);
    const CQString titel(QObject::tr("SQL-Befehle Schadenserfassung"));
    // An empty generator converts to false, and the script then ends with the title and a note,
    // both as comment lines.
    if (const FSchadenTabellenSql erzeuger = gib_schaden_erzeuger()) {
        erzeuger(flog, titel);
        return;
    }
    flog->neue_textzeile(CQString(QLatin1String(kRem) + titel), 0);
    flog->neue_textzeile(CQString(QLatin1String(kRem) + QObject::tr("Schadenserfassung nicht verfügbar")), 0);
}
