// The job window that lists the SQL creating the gas tables, and its worker.
// The window stays open after the job; its save function writes ".sql".
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class CCBaseLog;

class CGasSQLThread : public CCDiagLog {
    Q_OBJECT
public:
    CGasSQLThread(QWidget* eltern = nullptr, const CQString& name = CQString(),
                  Qt::WindowFlags flags = Qt::WindowFlags());
    ~CGasSQLThread() override;

    // Sets the window up and starts the worker; once, before exec().
    void starte_sql_anzeige();
    void thread_beendet() override;

public slots:
    // Refused while the worker runs.
    void reject() override;
};

class CGasShowSQLThread : public CCThread {
public:
    CGasShowSQLThread(CCBaseLog* log, const CQString& titel);
    ~CGasShowSQLThread() override;

    CCBaseLog* flog = nullptr;
    CQString ftitel;

protected:
    void run() override;
};
