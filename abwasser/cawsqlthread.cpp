/*
 * Lists the SQL for the sewage tables in a log window while a worker produces it.
 * starte_sql_ausgabe prepares the window and starts the worker, which gets the window as its log.
 * thread_beendet fills the progress and writes the closing line, and reject holds the window open
 * until the worker has finished.
 */
#include "abwasser/cawsqlthread.h"

#include "abwasser/aw_verbindung.h"
#include "abwasser/db/cawdatabase.h"
#include "sektor/sektor_sqlausgabe.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {

constexpr int kFortschrittMaximum = 110;

QString tr_s(const char* text) { return QCoreApplication::translate("CAWSQLThread", text); }

}  // namespace

CAWSQLThread::CAWSQLThread(QWidget* eltern, const CQString& titel, int, Qt::WindowFlags flags)
    : CCDiagLog(eltern, titel, flags)
{
}

CAWSQLThread::~CAWSQLThread() = default;

void CAWSQLThread::starte_sql_ausgabe(int modus)
{
    fmodus = modus;
    setWindowTitle(tr_s("SQL Befehle"));
    const CQString titel(tr_s("SQL Befehle zum Erzeugen der Orvesta Abwasser-Tabellen"));
    neue_titelzeile(titel);
    setze_dateityp(CQString(tr_s("SQL-File (*.sql)")), CQString("sql"));
    if (fprogressbar) {
        fprogressbar->setMaximum(kFortschrittMaximum);
        fprogressbar->hide();
    }
    // Set before the start, so that even a job that ends at once finds the window already told to
    // stay open.
    setze_offen_halten();
    starte_thread(new CAWShowSQLThread(this, modus, titel));
}

void CAWSQLThread::thread_beendet()
{
    ::setze_wartecursor(false);
    // Maximum and value both become 110, so the bar ends full whatever range was in force.
    if (fprogressbar)
        fprogressbar->setMaximum(kFortschrittMaximum);
    setze_fortschritt(static_cast<unsigned int>(kFortschrittMaximum));
    if (ist_fehlerfrei()) {
        neue_textzeile(CQString(tr_s("- Vorgang beendet -")), 0);
    } else {
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString(),
                              CQString(tr_s("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    }
}

void CAWSQLThread::reject()
{
    // The worker writes through a plain pointer to this window, so the window has to outlive it.
    // With no worker, or a finished one, closing goes on as usual.
    if (gib_thread() && !gib_thread()->isFinished()) {
        signalton();
        return;
    }
    CCDiagLog::reject();
}

CAWShowSQLThread::CAWShowSQLThread(CCBaseLog* log, int modus, const CQString& titel)
    : flog(log), ftitel(titel), fmodus(modus)
{
}

CAWShowSQLThread::~CAWShowSQLThread() = default;

void CAWShowSQLThread::run()
{
    CAWDataBase* db = gib_aw_datenbank();
    if (fmodus != 0 || !db)
        return;
    // The lambda refers to the local db, so it must not be kept beyond this call.
    schreibe_sektor_sql(gib_aw_sektorverbindung(), flog, [&] { db->zeige_sql_befehle(flog, ftitel); });
}
