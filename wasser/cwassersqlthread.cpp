/*
 * Shows the SQL statements that create the water tables in a log window while a worker thread
 * writes them. starte_sql_anzeige prepares title, file type and progress bar, then starts the
 * worker with a pointer to the window as its log. The worker checks mode and database object and
 * has the script written into that log. When it ends, thread_beendet fills the progress and adds a
 * closing line or an error message. Until then reject refuses to close the window, as the worker
 * still writes to it.
 */
#include "wasser/cwassersqlthread.h"

#include "sektor/sektor_sqlausgabe.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/wasser_verbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {

constexpr int kFortschrittMaximum = 110;

QString tr_s(const char* text) { return QCoreApplication::translate("CWasserSQLThread", text); }

}  // namespace

CWasserSQLThread::CWasserSQLThread(QWidget* eltern, const CQString& titel, int, Qt::WindowFlags flags)
    : CCDiagLog(eltern, titel, flags)
{
}

CWasserSQLThread::~CWasserSQLThread() = default;

void CWasserSQLThread::starte_sql_anzeige(int modus)
{
    fmodus = modus;
    CQString titel;
    if (modus == 0) {
        setWindowTitle(tr_s("SQL Befehle"));
        titel = CQString(tr_s("SQL Befehle zum Erzeugen der Orvesta Wasser-Tabellen"));
        neue_titelzeile(titel);
        setze_dateityp(CQString(tr_s("SQL-File (*.sql)")), CQString("sql"));
    }
    if (fprogressbar) {
        fprogressbar->setMaximum(kFortschrittMaximum);
        fprogressbar->hide();
    }
    setze_offen_halten();
    // titel was filled for mode 0 only; in another mode the worker gets an empty title and returns
    // without writing.
    starte_thread(new CWasserShowSQLThread(this, modus, titel));
}

void CWasserSQLThread::thread_beendet()
{
    ::setze_wartecursor(false);
    if (fprogressbar)
        fprogressbar->setMaximum(kFortschrittMaximum);
    // Value and maximum are both 110, so the progress ends full however far the job came.
    setze_fortschritt(static_cast<unsigned int>(kFortschrittMaximum));
    if (ist_fehlerfrei()) {
        neue_textzeile(CQString(tr_s("- Vorgang beendet -")), 0);
    } else {
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("CWasserSQLThread"),
                              CQString(tr_s("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    }
}

void CWasserSQLThread::reject()
{
    // Before a worker exists, and once it has finished, closing is allowed.
    if (gib_thread() && !gib_thread()->isFinished()) {
        signalton();
        return;
    }
    CCDiagLog::reject();
}

CWasserShowSQLThread::CWasserShowSQLThread(CCBaseLog* log, int modus, const CQString& titel)
    : flog(log), ftitel(titel), fmodus(modus)
{
}

CWasserShowSQLThread::~CWasserShowSQLThread() = default;

void CWasserShowSQLThread::run()
{
    CWasserDataBase* db = gib_wasser_datenbank();
    if (fmodus != 0 || !db)
        return;
    schreibe_sektor_sql(gib_wasser_sektorverbindung(), flog, [&] { db->zeige_sql_skript(flog, ftitel); });
}
