#include "fernwaerme/cfwsqlthread.h"

#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/fw_verbindung.h"
#include "sektor/csektorverbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <exception>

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
    if (!db || !flog)
        return;
    try {
        // An open connection belongs to the thread that opened it; an
        // unopened one only names the database kind.
        if (!ist_fw_datenbank_verbunden()) {
            db->zeige_sql(flog, ftitel);
            return;
        }
        const CSektorThreadVerbindung eigene(gib_fw_sektorverbindung());
        if (!eigene.gib_fehler().isEmpty()) {
            CQCat::gib_instanz()->error(CQString(eigene.gib_fehler()));
            flog->markiere_fehler();
            return;
        }
        db->zeige_sql(flog, ftitel);
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
        flog->markiere_fehler();
    } catch (const std::exception&) {
        flog->markiere_fehler();
    }
}
