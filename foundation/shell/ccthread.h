// Bases of the worker threads: CDThread carries a per-thread context object
// and an optional shared mutex; CCThread is the base of every worker and
// keeps the process-wide count of live workers.
#pragma once

#include <QThread>

#include <atomic>

class QMutex;

class CDThread : public QThread {
    Q_OBJECT
public:
    explicit CDThread(QObject* eltern = nullptr);
    ~CDThread() override;

    // Per-thread object of the creator; not owned; null after construction.
    void* gib_thread_kontext() const { return fthread_kontext; }
    void setze_thread_kontext(void* kontext) { fthread_kontext = kontext; }
    // Mutex shared among several threads; not owned; null after construction.
    QMutex* gib_thread_mutex() const { return fthread_mutex; }
    void setze_thread_mutex(QMutex* mutex) { fthread_mutex = mutex; }

    // The CDThread running the calling code; null on other threads.
    static CDThread* gib_aktuellen_thread();

private:
    void* fthread_kontext = nullptr;
    QMutex* fthread_mutex = nullptr;
};

// Locks (sperren) or unlocks the mutex of the current CDThread; nothing on
// other threads or without a mutex. Pair every lock with an unlock.
void sperre_thread_mutex(bool sperren);

class CCThread : public CDThread {
public:
    CCThread();
    ~CCThread() override;

    // Cancel request (from the progress dialog, any thread): only sets the
    // flag; the worker's run checks it with ist_abgebrochen or pruefe_abbruch.
    void slot_abbruch();
    bool ist_abgebrochen() const { return fabbruch.load(); }
    // On the worker thread: raises CQFehler (type 0, "slot_abbruch",
    // "Abbruch durch den Anwender") when cancellation was asked for.
    void pruefe_abbruch() const;

private:
    std::atomic<bool> fabbruch{false};
};

// True while at least one CCThread exists.
bool ist_worker_thread_aktiv();
