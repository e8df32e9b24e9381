/*
 * Lists the SQL that creates the gas tables in a log window, while a worker thread produces the
 * text. starte_sql_anzeige sets up the window and starts the worker, which gets the window as its
 * log. The worker's run fetches the gas database object and writes the script line by line. At the
 * end thread_beendet completes the progress and reports success or failure, depending on the
 * errors marked in the log. Until then reject keeps the window open, because the worker holds a
 * plain pointer to it.
 */
#include "gas/cgassqlthread.h"

#include "gas/db/cgasdatabase.h"
#include "gas/model/gas_verbindung.h"
#include "sektor/csektorverbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <exception>

namespace {

constexpr int kFortschrittMaximum = 110;
const char* const kRem = "-- REM";

QString tr_s(const char* text) { return QCoreApplication::translate("CGasSQLThread", text); }

void zeile(CCBaseLog* log, const QString& text) { log->schreibe_zeile(CQString(text), 0); }

// The title, the kind of database, the creation statements of every gas
// table and closing comments; without connection and readable description
// only the title and two comment lines.
void schreibe_gas_sql_skript(CGasDataBase& db, CCBaseLog* log, const CQString& titel)
{
    zeile(log, QStringLiteral("%1 %2").arg(QLatin1String(kRem), titel));
    // Either condition is enough: the description is read only when there is no connection.
    const bool bereit = ist_gas_db_verbunden() || db.lese_beschreibung();
    if (!bereit) {
        zeile(log, QLatin1String(kRem));
        zeile(log, QLatin1String(kRem));
        return;
    }
    // A connection belongs to the thread that opened it.
    const CSektorThreadVerbindung eigene(gib_gas_sektorverbindung());
    if (!eigene.gib_fehler().isEmpty()) {
        CQCat::gib_instanz()->error(CQString(eigene.gib_fehler()));
        return;
    }
    const CCDataBase* verbindung = db.gib_verbindung();
    // The script can be written from the description alone, without an open connection; the
    // configured driver then decides the kind of database.
    const int art = verbindung ? gib_datenbanktyp(verbindung->gib_treiber()) : gib_datenbanktyp(gib_gas_db_treiber());
    zeile(log, QStringLiteral("%1 %2").arg(QLatin1String(kRem), tr_s("Art der Datenbank: %1 ").arg(gib_treiber_beschreibung(art))));
    zeile(log, QLatin1String(kRem));
    db.erzeuge_tabellen(log);
    zeile(log, QLatin1String(kRem));
    zeile(log, QLatin1String(kRem));
}

}  // namespace

CGasSQLThread::CGasSQLThread(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
}

CGasSQLThread::~CGasSQLThread() = default;

void CGasSQLThread::starte_sql_anzeige()
{
    setWindowTitle(tr_s("SQL Befehle"));
    const CQString titel(tr_s("SQL Befehle zum Erzeugen der Orvesta Gas-Tabellen"));
    neue_titelzeile(titel);
    setze_dateityp(CQString(tr_s("SQL-File (*.sql)")), CQString("sql"));
    if (fprogressbar) {
        fprogressbar->setMaximum(kFortschrittMaximum);
        fprogressbar->hide();
    }
    // Set before the worker starts, because thread_beendet reads this flag to decide whether the
    // window closes itself.
    setze_offen_halten();
    starte_thread(new CGasShowSQLThread(this, titel));
}

void CGasSQLThread::thread_beendet()
{
    ::setze_wartecursor(false);
    if (fprogressbar) fprogressbar->setMaximum(kFortschrittMaximum);
    // The maximum is set first so that the value 110 fills the bar exactly.
    setze_fortschritt(static_cast<unsigned int>(kFortschrittMaximum));
    // Closes only after a run without errors and without the hold flag; after an error the window
    // stays so that the message can be read.
    if (ist_fehlerfrei() && !ist_offen_halten()) close();
    if (ist_fehlerfrei()) {
        neue_textzeile(CQString(tr_s("- Vorgang beendet -")), 0);
    } else {
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("CGasSQLThread"),
                              CQString(tr_s("ACHTUNG - Es sind Fehler aufgetreten !")));
        signalton();
    }
}

void CGasSQLThread::reject()
{
    // Without a thread, or once it has finished, closing goes through to the base class.
    if (gib_thread() && !gib_thread()->isFinished()) {
        signalton();
        return;
    }
    CCDiagLog::reject();
}

CGasShowSQLThread::CGasShowSQLThread(CCBaseLog* log, const CQString& titel) : flog(log), ftitel(titel) {}

CGasShowSQLThread::~CGasShowSQLThread() = default;

void CGasShowSQLThread::run()
{
    CGasDataBase* db = gib_gas_datenbank();
    if (!db || !flog) return;
    try {
        schreibe_gas_sql_skript(*db, flog, ftitel);
    } catch (CFehlerBasis& fehler) {
        // No exception may leave a thread's run, so it ends here. Marking the log leads
        // thread_beendet to its error message.
        fehler.melde(true);
        flog->markiere_fehler();
    } catch (const std::exception&) {
        flog->markiere_fehler();
    }
}
