// The GUI thread of the evaluation actions.
#include "zevav/evaluations/causwertungen.h"

#include <QCoreApplication>
#include <QThread>

void fuehre_im_gui_thread_aus(const std::function<void()>& aufgabe)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        aufgabe();
    else
        QMetaObject::invokeMethod(app, aufgabe, Qt::BlockingQueuedConnection);
}
