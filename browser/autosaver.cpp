/*
 * A change normally restarts a short timer, and its expiry or an overdue change leads to
 * saveNowIfPending, which calls the parent's save. An active timer is what marks a change as
 * pending.
 */
#include "browser/autosaver.h"

#include <QDebug>
#include <QMetaObject>
#include <QTimerEvent>

AutoSaver::AutoSaver(QObject* parent) : QObject(parent)
{
    Q_ASSERT(parent);
}

AutoSaver::~AutoSaver()
{
    if (ftimer.isActive()) qWarning() << "AutoSaver: still active when destroyed, changes not saved.";
}

void AutoSaver::changeOccurred()
{
    if (!ferste_aenderung.isValid()) ferste_aenderung.start();
    // Steady changes would keep restarting the timer; with one every 2 s, the change at 16 s saves
    // at once.
    if (ferste_aenderung.elapsed() > LAENGSTE_WARTEZEIT_MS)
        saveNowIfPending();
    else
        ftimer.start(SPEICHER_VERZOEGERUNG_MS, this);
}

bool AutoSaver::saveNowIfPending()
{
    if (!ftimer.isActive()) return false;
    // Cleared before the call, so a change reported during save counts as new.
    ftimer.stop();
    ferste_aenderung.invalidate();
    if (!parent() || !QMetaObject::invokeMethod(parent(), "save", Qt::DirectConnection)) {
        qWarning() << "AutoSaver: error invoking slot save() on parent";
        return false;
    }
    return true;
}

void AutoSaver::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == ftimer.timerId())
        saveNowIfPending();
    else
        QObject::timerEvent(event);
}
