// The worker of the district-heating export and import jobs: runs the job
// of its mode while the job's window shows its lines and progress.
#pragma once

#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

#include <cstdint>

class CCBaseLog;
class CQLogBase;

enum EFWVorgang : int {
    FWVORGANG_EXP_NETZ = 1,
    FWVORGANG_EXP_NETZ_ZEL = 2,
    FWVORGANG_EXP_STOERUNG = 3,
    FWVORGANG_EXP_STOERUNG_ZEL = 4,
    FWVORGANG_IMP_NETZ = 5,
    FWVORGANG_IMP_STOERUNG = 6,
};

class CFWIOThread : public CCThread {
public:
    CFWIOThread(CCBaseLog* log, int modus, const QString& datei);
    CFWIOThread(CCBaseLog* log, int modus, const QString& datei, uint32_t jahr);

    int gib_modus() const { return fmodus; }
    uint32_t gib_jahr() const { return fjahr; }
    const QString& gib_datei() const { return fdatei; }

    // Runs the job of the mode on the calling thread, on a database
    // connection of that thread; any other mode does nothing.
    static void fuehre_aus(int modus, const QString& datei, uint32_t jahr, CQLogBase* log);

protected:
    void run() override;

private:
    CCBaseLog* flog;
    int fmodus;
    uint32_t fjahr;
    QString fdatei;
};
