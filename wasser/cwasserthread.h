// Loading of the water sector in a worker thread under a modal log dialog:
// mode 0 the start-up load (rule files, rights, data), mode 1 the full
// re-read of the database.
#pragma once

#include "sektor/csektorladedialog.h"

#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class CCBaseLog;

enum EWasserLademodus : int {
    WASSER_LADEN_INITIALISIERUNG = 0,
    WASSER_LADEN_DATENBANK = 1,
};

class CWasserThread : public CSektorLadedialog {
    Q_OBJECT
public:
    explicit CWasserThread(QWidget* eltern = nullptr, const CQString& name = CQString(), bool modal = false,
                           Qt::WindowFlags flags = Qt::WindowFlags());
    ~CWasserThread() override;

    // Title, progress maximum 110 (bar hidden), then the worker is started;
    // the caller runs the dialog modally afterwards.
    void starte(int modus);

protected:
    void aktualisiere_sektor() override;
};

class CWasserThreadWork : public CCThread {
public:
    CWasserThreadWork(CCBaseLog* log, int modus, const CQString& titel);
    void run() override;

private:
    CCBaseLog* flog = nullptr;
    CQString ftitel;
    int fmodus = -1;
};

// Mode 0: the two DVGW rule files, the per-network rights, then the data.
bool lese_regelwerke(CCBaseLog* log);
// The networks and faults, on a connection of the running thread; false when
// the thread's connection or a read failed (an error marked in the log).
bool lese_netze_und_stoerungen(CCBaseLog* log);
