#include "tests/zevav/programm/startfenster.h"

#include "zevav/app/start_workthread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTextEdit>
#include <QThread>

namespace orvesta::test {

SStartfenster lade_im_startfenster()
{
    QPointer<CWorkThread> dialog = new CWorkThread();
    dialog->show();
    dialog->starte(0);
    QElapsedTimer uhr;
    uhr.start();
    while (dialog->gib_thread() && !dialog->gib_thread()->isFinished() && uhr.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (dialog->gib_thread()) dialog->pruefe_thread();
    QCoreApplication::sendPostedEvents(dialog, 0);
    SStartfenster f;
    if (!dialog) return f;
    f.protokoll = dialog->ftextview->toPlainText();
    f.offen = dialog->isVisible();
    delete dialog.data();
    return f;
}

}  // namespace orvesta::test
