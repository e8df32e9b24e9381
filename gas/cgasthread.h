// Loading of the gas sector in a worker thread under a modal log dialog:
// mode 0 reads the rule files, the network rights and then the database,
// mode 1 the database alone (nets, odorisation records, faults, operators).
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class CCBaseLog;

enum EGasLademodus : int {
    GAS_LADEN_INITIALISIERUNG = 0,
    GAS_LADEN_DATENBANK = 1,
};

class CGasThread : public CCDiagLog {
    Q_OBJECT
public:
    // Clears the class-wide cancelled flag and switches the cancel button on.
    explicit CGasThread(QWidget* eltern = nullptr, const CQString& name = CQString(),
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~CGasThread() override;

    // Title, progress maximum 110, then the worker is started; the caller
    // runs the dialog modally afterwards.
    void starte_einlesen(int modus);
    // The cancelled flag of the last finished run.
    static bool ist_letzter_lauf_abgebrochen();

    int gib_modus() const { return fmodus; }

    // On the GUI thread once the worker has finished.
    void thread_beendet() override;

private:
    int fmodus = -1;
};

class CGasThreadWork : public CCThread {
public:
    CGasThreadWork(CCBaseLog* log, int modus, const CQString& titel);
    void run() override;

private:
    CCBaseLog* flog = nullptr;
    CQString ftitel;
    int fmodus = -1;
};

// Mode 0: the four rule files, then the session's network rights, then the
// database step. Returns the database step's result.
bool lade_regelwerke_im_thread(CCBaseLog* log);
// The mode of a new read-in: the first of the session reads the rule sets as
// well (a module started without its database has not read them yet).
int gib_gas_lademodus_neu_einlesen();
// The database step: nets, odorisation records, faults, operators, on a
// connection of the running thread unless "/Allgemein/DB_ohne_Connect_Thread".
bool loadTasksInThread(CCBaseLog* log);
