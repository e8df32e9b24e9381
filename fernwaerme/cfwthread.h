// Loading of the district-heating sector in a worker thread under a modal
// log dialog: mode 0 the start-up load, mode 1 the full re-read.
#pragma once

#include "sektor/csektorladedialog.h"

#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class CCBaseLog;

enum EFWLademodus : int {
    FW_LADEN_INITIALISIERUNG = 0,
    FW_LADEN_DATENBANK = 1,
};

class CFWThread : public CSektorLadedialog {
    Q_OBJECT
public:
    explicit CFWThread(QWidget* eltern = nullptr, const CQString& name = CQString(),
                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~CFWThread() override;

    // Title, progress maximum 110 (bar hidden), then the worker is started;
    // the caller runs the dialog modally afterwards.
    void starte(int modus);

protected:
    void aktualisiere_sektor() override;
};

class CFWThreadWork : public CCThread {
public:
    CFWThreadWork(CCBaseLog* log, int modus);
    void run() override;

private:
    CCBaseLog* flog = nullptr;
    int fmodus = -1;
};

// Mode 0: the session's network rights, then the data.
bool initialisiere_daten(CCBaseLog* log);
// The networks and faults, on a connection of the running thread; false when
// the thread's connection or a read failed (an error marked in the log).
bool DBEinlesenInThread(CCBaseLog* log);
