/*
 * Checks the per-thread mutex, the count of living workers and the abort flag of the thread class.
 * CTestWorker locks, unlocks and asks for an abort in run(), and notes the outcome in two flags
 * that the tests read after wait(), once the thread has ended. The free lock function finds its
 * mutex through the calling thread, so it is tried both outside and inside a worker.
 */
#include "foundation/shell/ccthread.h"

#include "foundation/steuer/cqfehler.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QMutex>

#include <memory>

namespace {

class CTestWorker : public CCThread {
public:
    bool fwar_gesperrt = false;
    bool fabgebrochen_gesehen = false;

protected:
    void run() override
    {
        sperre_thread_mutex(true);
        // A second lock attempt from the same thread fails while it is held.
        fwar_gesperrt = gib_thread_mutex() && !gib_thread_mutex()->tryLock();
        // Must be released before the thread ends, because the test then takes the mutex from its
        // own thread.
        sperre_thread_mutex(false);
        try {
            pruefe_abbruch();
        } catch (const CQFehler&) {
            fabgebrochen_gesehen = true;
        }
    }
};

}  // namespace

TEST(CCThread, NeuerThreadOhneKontextUndMutex)
{
    CDThread thread;
    EXPECT_EQ(thread.gib_thread_kontext(), nullptr);
    EXPECT_EQ(thread.gib_thread_mutex(), nullptr);
}

TEST(CCThread, SperreAufGuiThreadTutNichts)
{
    // Twice without unlocking: would block if it locked anything.
    sperre_thread_mutex(true);
    sperre_thread_mutex(true);
    sperre_thread_mutex(false);
    SUCCEED();
}

TEST(CCThread, SperreImWorkerNutztSeinenMutex)
{
    // Declared before the worker, so it is destroyed after it.
    QMutex mutex;
    CTestWorker worker;
    worker.setze_thread_mutex(&mutex);
    worker.start();
    ASSERT_TRUE(worker.wait(5000));
    EXPECT_TRUE(worker.fwar_gesperrt);
    EXPECT_TRUE(mutex.tryLock());  // released again
    mutex.unlock();
}

TEST(CCThread, WorkerFlagZaehltLebendeWorker)
{
    EXPECT_FALSE(ist_worker_thread_aktiv());
    auto erster = std::make_unique<CTestWorker>();
    // Two workers are needed to tell a count from a plain flag, and neither is started:
    // construction alone counts.
    auto zweiter = std::make_unique<CTestWorker>();
    EXPECT_TRUE(ist_worker_thread_aktiv());
    erster.reset();
    EXPECT_TRUE(ist_worker_thread_aktiv());
    zweiter.reset();
    EXPECT_FALSE(ist_worker_thread_aktiv());
}

using CCThreadAbbruch = orvesta::test::ImTempVerzeichnis;

TEST_F(CCThreadAbbruch, AbbruchSetztNurDasFlag)
{
    CTestWorker worker;
    EXPECT_FALSE(worker.ist_abgebrochen());
    EXPECT_NO_THROW(worker.pruefe_abbruch());
    EXPECT_NO_THROW(worker.slot_abbruch());
    EXPECT_TRUE(worker.ist_abgebrochen());
    // Starting does not reset an abort that was requested earlier.
    worker.start();
    ASSERT_TRUE(worker.wait(5000));
    EXPECT_TRUE(worker.fabgebrochen_gesehen);
    try {
        worker.pruefe_abbruch();
        FAIL() << "no error raised";
    } catch (const CQFehler& fehler) {
        EXPECT_EQ(fehler.gib_typ(), E_FATALER_FEHLER);
        EXPECT_EQ(fehler.gib_methode(), QStringLiteral("slot_abbruch"));
        EXPECT_EQ(fehler.gib_text(), QStringLiteral("Abbruch durch den Anwender"));
    }
}
