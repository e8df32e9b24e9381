// The job window that lists the SQL creating the sewage tables, and its
// worker. The window stays open after the job; its save function writes
// ".sql".
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class CCBaseLog;

class CAWSQLThread : public CCDiagLog {
    Q_OBJECT
public:
    // The int is not used.
    CAWSQLThread(QWidget* eltern = nullptr, const CQString& titel = CQString(), int = 0,
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~CAWSQLThread() override;

    // Sets the window up for the mode (0: the CREATE statements) and starts
    // the worker; once, before exec().
    void starte_sql_ausgabe(int modus);
    void thread_beendet() override;

public slots:
    // Refused while the worker runs.
    void reject() override;

private:
    int fmodus = 0;
};

class CAWShowSQLThread : public CCThread {
public:
    CAWShowSQLThread(CCBaseLog* log, int modus, const CQString& titel);
    ~CAWShowSQLThread() override;

    CCBaseLog* flog = nullptr;
    CQString ftitel;
    int fmodus = 0;

protected:
    void run() override;
};
