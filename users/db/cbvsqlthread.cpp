/*
 * Lists the SQL statements that create the user-management tables as a background job shown in a
 * log dialog. The dialog sets up its title, file type and progress bar, then starts a worker that
 * is given the dialog itself as its log. The worker lets the process-wide database object write
 * the statements into that log. When the job is over, thread_beendet fills the bar and reports
 * success or errors.
 */
#include "users/db/cbvsqlthread.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {

constexpr int kFortschrittMaximum = 110;

KlassenId sqlthread_klasse()
{
    static const KlassenId record = orv_erzeuge_record("CBVSQLThread");
    return record;
}

}  // namespace

CBVSQLThread::CBVSQLThread(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
}

CBVSQLThread::~CBVSQLThread() = default;

void CBVSQLThread::starte_sql_auflistung(int modus)
{
    setWindowTitle(tr("SQL Befehle"));
    const CQString titel(tr("SQL Befehle zum Erzeugen der Orvesta Benutzerverwaltungs-Tabellen"));
    schreibe_titelzeile(titel);
    setze_dateityp(CQString(tr("SQL-File (*.sql)")), CQString("sql"));
    if (fprogressbar) {
        fprogressbar->setMaximum(kFortschrittMaximum);
        fprogressbar->hide();
    }
    // Set before the worker starts, because thread_beendet asks ist_offen_halten to decide whether
    // to close the dialog.
    setze_offen_halten();
    starte_thread(new CBVShowSQLThread(this, modus, titel));
}

void CBVSQLThread::thread_beendet()
{
    ::setze_wartecursor(false);
    if (fprogressbar)
        fprogressbar->setMaximum(kFortschrittMaximum);
    setze_fortschritt(static_cast<unsigned int>(kFortschrittMaximum));
    if (ist_fehlerfrei()) {
        if (!ist_offen_halten())
            close();
        neue_textzeile(CQString(tr("- Vorgang beendet -")), 0);
    } else {
        protokolliere_meldung(E_SYNTAXFEHLER, sqlthread_klasse(), CQString("thread_beendet"),
                              CQString(tr("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    }
}

CBVShowSQLThread::CBVShowSQLThread(CCBaseLog* log, int modus, const CQString& titel)
    : flog(log), fmodus(modus), ftitel(titel)
{
}

CBVShowSQLThread::~CBVShowSQLThread() = default;

void CBVShowSQLThread::run()
{
    CBVDataBase* db = gib_bv_datenbank();
    // With another mode, or without a database object or log, the job ends without writing a line.
    if (fmodus == 0 && db && flog)
        db->schreibe_sql_befehle(flog, ftitel);
}
