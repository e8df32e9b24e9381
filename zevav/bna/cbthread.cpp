#include "zevav/bna/cbthread.h"

#include "zevav/bna/cbnauebertragung.h"
#include "zevav/bna/cprinterface.h"

CBThread::CBThread(CCBaseLog* log, CPRInterface* handle) : flog(log), fhandle(handle) {}

CBThread::~CBThread() = default;

void CBThread::run()
{
    if (fhandle && fhandle->fowner) schreibe_bna_dateien(fhandle->fowner, flog);
}

void schreibe_bna_dateien(CBNAUebertragung*, CCBaseLog*) {}
