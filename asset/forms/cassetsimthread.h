// The asset module's start-up job: a log dialog whose worker does no work
// (mode 0 "Initialisierung", 1 "Datenbank einlesen").
#pragma once

#include "foundation/gui/ccdiaglog.h"
#include "foundation/shell/ccthread.h"
#include "foundation/steuer/cqstring.h"

class CCBaseLog;

class CAssetSimThread : public CCDiagLog {
    Q_OBJECT
public:
    explicit CAssetSimThread(QWidget* eltern);
    ~CAssetSimThread() override;

    void starte(int modus);
    void thread_beendet() override;
    int gib_modus() const { return fmodus; }

private:
    int fmodus = 0;
};

class CAssetSimThreadWork : public CCThread {
public:
    CAssetSimThreadWork(CCBaseLog* log, int modus, const CQString& titel);
    void run() override;

private:
    CCBaseLog* flog = nullptr;
    CQString ftitel;
    int fmodus = 0;
};
