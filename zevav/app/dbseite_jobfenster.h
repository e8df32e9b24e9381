// The two jobs of the electricity database page that report line by line:
// the SQL that creates the tables (mode 0) and the check status of all
// faults written back (mode 1). The window is modal; its worker writes into
// it only through the log's posted lines and holds a connection of its own.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

#include <functional>

class CCBaseLog;

class CSQLThread : public CCDiagLog {
    Q_OBJECT
public:
    // The int is ignored, as by the dialog log.
    CSQLThread(QWidget* eltern = nullptr, const CQString& name = CQString(), int ignoriert = 0,
               Qt::WindowFlags flags = Qt::WindowFlags());
    ~CSQLThread() override;

    // Sets the window up for the job and starts its worker; once, before
    // exec().
    void starte_vorgang(int modus);
    void thread_beendet() override;

    int fmodus = 0;

public slots:
    // Escape and the like are refused while the worker runs.
    void reject() override;
};

class CShowSQLThread : public CCThread {
public:
    // mit_verbindung: the electricity database was connected when the job
    // started; the worker then opens a connection of its own.
    CShowSQLThread(CCBaseLog* log, int modus, bool mit_verbindung);
    ~CShowSQLThread() override;

    CCBaseLog* flog;
    int fmodus;

protected:
    void run() override;

private:
    void fuehre_aus();
    bool fmit_verbindung;
};

// The damage-recording database's table statements (log, heading); empty
// while that module is absent: the job then notes it in the listing.
using FSchadenTabellenSql = std::function<void(CCBaseLog* log, const CQString& titel)>;
void setze_schaden_tabellen_sql(FSchadenTabellenSql erzeuger);
// True while a service is registered.
bool ist_schaden_tabellen_sql_gesetzt();
