// SQL listing of the statements that create the tables of the
// user-management database: the job dialog and its worker thread.
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class CCBaseLog;

class CBVSQLThread : public CCDiagLog {
    Q_OBJECT
public:
    CBVSQLThread(QWidget* eltern = nullptr, const CQString& name = CQString(),
                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~CBVSQLThread() override;

    // Sets the dialog up and starts the job (mode 0: the creating
    // statements). The caller then runs the dialog modally.
    void starte_sql_auflistung(int modus);

    void thread_beendet() override;
};

class CBVShowSQLThread : public CCThread {
public:
    CBVShowSQLThread(CCBaseLog* log, int modus, const CQString& titel);
    ~CBVShowSQLThread() override;

protected:
    void run() override;

private:
    CCBaseLog* flog;
    int fmodus;
    CQString ftitel;
};
