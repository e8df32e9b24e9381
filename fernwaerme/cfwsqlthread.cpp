/*
 * Lists the SQL for the district-heating tables in a log window while a worker thread produces it.
 * starte_sql_ausgabe() prepares the window and starts the worker last, and the worker writes
 * through the log pointer it was given, which is the window itself. After the job,
 * thread_beendet() fills the progress and adds a closing line or an error message, depending on
 * whether the log is free of errors.
 */
#include "fernwaerme/cfwsqlthread.h"

#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/fw_verbindung.h"
#include "sektor/sektor_sqlausgabe.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {

constexpr int kFortschrittMaximum = 110;

QString tr_s(const char* text) { return QCoreApplication::translate("CFWSQLThread", text); }

}  // namespace

CFWSQLThread::CFWSQLThread(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
}

CFWSQLThread::~CFWSQLThread() = default;

void CFWSQLThread::starte_sql_ausgabe()
{
    setWindowTitle(tr_s("SQL Befehle"));
    const CQString titel(tr_s("SQL Befehle zum Erzeugen der Orvesta Fernwärme-Tabellen"));
    neue_titelzeile(titel);
    setze_dateityp(CQString(tr_s("SQL-File (*.sql)")), CQString("sql"));
    if (fprogressbar) {
        fprogressbar->setMaximum(kFortschrittMaximum);
        fprogressbar->hide();
    }
    setze_offen_halten();
    starte_thread(new CFWShowSQLThread(this, titel));
}

void CFWSQLThread::thread_beendet()
{
    ::setze_wartecursor(false);
    if (fprogressbar)
        fprogressbar->setMaximum(kFortschrittMaximum);
    setze_fortschritt(static_cast<unsigned int>(kFortschrittMaximum));
    if (ist_fehlerfrei()) {
        neue_textzeile(CQString(tr_s("- Vorgang beendet -")), 0);
    } else {
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("CFWSQLThread"),
                              CQString(tr_s("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    }
}

// The worker writes into this window through a raw pointer, so closing has to wait for
// isFinished(). Without a thread, or after its end, the base class closes as usual.
void CFWSQLThread::reject()
{
    if (gib_thread() && !gib_thread()->isFinished()) {
        signalton();
        return;
    }
    CCDiagLog::reject();
}

CFWShowSQLThread::CFWShowSQLThread(CCBaseLog* log, const CQString& titel) : flog(log), ftitel(titel) {}

CFWShowSQLThread::~CFWShowSQLThread() = default;

void CFWShowSQLThread::run()
{
    CFWDataBase* db = gib_fw_datenbank();
    if (!db)
        return;
    // The lambda captures by reference, so db must stay valid until the call returns.
    schreibe_sektor_sql(gib_fw_sektorverbindung(), flog, [&] { db->zeige_sql(flog, ftitel); });
}
