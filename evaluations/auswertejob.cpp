/*
 * Holds the evaluation job's log pointer and continue flag for the whole process, both atomic so
 * that threads can read and set them without a lock.
 */
#include "evaluations/auswertejob.h"

#include <atomic>

namespace {

std::atomic<CCBaseLog*>& job_log()
{
    static std::atomic<CCBaseLog*> log{nullptr};
    return log;
}

std::atomic<bool>& job_weiter()
{
    static std::atomic<bool> weiter{false};
    return weiter;
}

}  // namespace

CCBaseLog* gib_auswertejob_log()
{
    return job_log().load();
}

void setze_auswertejob_log(CCBaseLog* log)
{
    job_log().store(log);
}

bool gib_auswertejob_weiter()
{
    return job_weiter().load();
}

void setze_auswertejob_weiter(bool weiter)
{
    job_weiter().store(weiter);
}
