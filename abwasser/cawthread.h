// Loading of the sewage sector in a worker thread under a modal log dialog:
// mode 0 the start-up load, mode 1 the full re-read.
#pragma once

#include "sektor/csektorladedialog.h"

#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class CCBaseLog;

enum EAWLademodus : int {
    AW_LADEN_INITIALISIERUNG = 0,
    AW_LADEN_DATENBANK = 1,
};

class CABWThread : public CSektorLadedialog {
    Q_OBJECT
public:
    explicit CABWThread(QWidget* eltern = nullptr, const CQString& name = CQString(),
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~CABWThread() override;

    // Title, progress maximum 110 (bar hidden), then the worker is started;
    // the caller runs the dialog modally afterwards.
    void starte(int modus);

protected:
    void aktualisiere_sektor() override;
};

class CABWThreadWork : public CCThread {
public:
    CABWThreadWork(CCBaseLog* log, int modus, const CQString& titel);
    void run() override;

private:
    CCBaseLog* flog = nullptr;
    int fmodus = -1;
    CQString ftitel;
};

// Mode 0: the session's network rights, then the data.
bool initialisiere_abwasserdaten(CCBaseLog* log);
// The networks and faults, on a connection of the running thread; false when
// the thread's connection or a read failed (an error marked in the log).
bool lese_abwasserdaten(CCBaseLog* log);
