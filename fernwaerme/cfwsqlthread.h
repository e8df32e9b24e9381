// The job window that lists the SQL creating the district-heating tables,
// and its worker. The window stays open after the job; its save function
// writes ".sql".
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class CCBaseLog;

class CFWSQLThread : public CCDiagLog {
    Q_OBJECT
public:
    CFWSQLThread(QWidget* eltern = nullptr, const CQString& name = CQString(),
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFWSQLThread() override;

    // Sets the window up and starts the worker; once, before exec().
    void starte_sql_ausgabe();
    void thread_beendet() override;

public slots:
    // Refused while the worker runs.
    void reject() override;
};

class CFWShowSQLThread : public CCThread {
public:
    CFWShowSQLThread(CCBaseLog* log, const CQString& titel);
    ~CFWShowSQLThread() override;

    CCBaseLog* flog = nullptr;
    CQString ftitel;

protected:
    void run() override;
};
