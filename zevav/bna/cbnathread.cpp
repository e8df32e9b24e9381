#include "zevav/bna/cbnathread.h"

#include "zevav/bna/cbthread.h"
#include "zevav/bna/cprinterface.h"

ORV_NUR_RECORD_DEF(CBNAThread, "CBNAThread")

CBNAThread::CBNAThread(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CCDiagLog(eltern, name, flags)
{
}

CBNAThread::~CBNAThread() = default;

void CBNAThread::starte_konvertierung(CPRInterface* handle)
{
    fhandle = handle;
    starte_thread(new CBThread(this, fhandle));
}

void CBNAThread::thread_beendet() {}
