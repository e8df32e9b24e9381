/*
 * Lets code running on a worker find its thread object, lock the mutex shared through it and stop
 * on request. Cancelling is cooperative: one thread sets an atomic flag, and the worker raises the
 * exception itself when it next checks.
 */
#include "foundation/shell/ccthread.h"

#include "foundation/steuer/cqfehler.h"

#include <QCoreApplication>
#include <QMutex>

namespace {

std::atomic<int>& worker_anzahl()
{
    static std::atomic<int> anzahl{0};
    return anzahl;
}

}  // namespace

CDThread::CDThread(QObject* eltern) : QThread(eltern) {}

CDThread::~CDThread() = default;

CDThread* CDThread::gib_aktuellen_thread()
{
    // The cast gives null on threads that are not a CDThread, such as the main thread.
    return qobject_cast<CDThread*>(QThread::currentThread());
}

void sperre_thread_mutex(bool sperren)
{
    CDThread* thread = CDThread::gib_aktuellen_thread();
    if (!thread || !thread->gib_thread_mutex()) return;
    if (sperren) thread->gib_thread_mutex()->lock();
    else thread->gib_thread_mutex()->unlock();
}

CCThread::CCThread() : CDThread(nullptr)
{
    // Counts from construction to destruction, so a worker not yet started or already finished
    // still counts.
    worker_anzahl().fetch_add(1);
}

CCThread::~CCThread()
{
    worker_anzahl().fetch_sub(1);
}

void CCThread::slot_abbruch()
{
    fabbruch.store(true);
}

void CCThread::pruefe_abbruch() const
{
    if (!fabbruch.load()) return;
    throw CQFehler(E_FATALER_FEHLER, funktion_klasse(), CQString("slot_abbruch"),
                   CQString(QCoreApplication::translate("CCThread", "Abbruch durch den Anwender")));
}

bool ist_worker_thread_aktiv()
{
    return worker_anzahl().load() > 0;
}
