// The worker of the water export and import jobs: runs the one operation
// of its code while the job's window shows its lines and progress.
#pragma once

#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class CCBaseLog;
class CQLogBase;

enum EWasserVorgang : int {
    WASSERVORGANG_EXP_NETZ = 1,
    WASSERVORGANG_EXP_NETZ_ZEL = 2,
    WASSERVORGANG_EXP_STOERUNG = 3,
    WASSERVORGANG_EXP_STOERUNG_ZEL = 4,
    WASSERVORGANG_IMP_NETZ = 5,
    WASSERVORGANG_IMP_STOERUNG = 6,
    WASSERVORGANG_IMP_EXCEL = 7,
};

class CWasserIOThread : public CCThread {
public:
    CWasserIOThread(CCBaseLog* log, int modus, const CQString& datei, int jahr = 0,
                    const CQString& zusatz = CQString());

    int gib_modus() const { return fmodus; }
    int gib_jahr() const { return fjahr; }
    const CQString& gib_datei() const { return fdatei; }
    const CQString& gib_zusatz() const { return fzusatz; }

    // Runs the operation of the code on the calling thread, on a database
    // connection of that thread; any other code does nothing. An error
    // escaping the operation is logged and reports itself.
    static void fuehre_aus(int modus, const CQString& datei, int jahr, const CQString& zusatz, CQLogBase* log);

protected:
    void run() override;

private:
    CCBaseLog* flog;
    int fmodus;
    int fjahr;
    CQString fdatei;
    CQString fzusatz;
};
