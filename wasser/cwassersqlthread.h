// The job window that lists the SQL creating the water tables, and its
// worker. The window stays open after the job; its save function writes
// ".sql".
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class CCBaseLog;

class CWasserSQLThread : public CCDiagLog {
    Q_OBJECT
public:
    CWasserSQLThread(QWidget* eltern = nullptr, const CQString& titel = CQString(), int option = 0,
                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~CWasserSQLThread() override;

    // Mode 0: the SQL of the water tables; any other shows nothing. Sets the
    // window up and starts the worker; once, before exec().
    void starte_sql_anzeige(int modus);
    int gib_modus() const { return fmodus; }
    void thread_beendet() override;

public slots:
    // Refused while the worker runs.
    void reject() override;

private:
    int fmodus = 0;
};

class CWasserShowSQLThread : public CCThread {
public:
    CWasserShowSQLThread(CCBaseLog* log, int modus, const CQString& titel);
    ~CWasserShowSQLThread() override;

protected:
    void run() override;

private:
    CCBaseLog* flog = nullptr;
    CQString ftitel;
    int fmodus = 0;
};
