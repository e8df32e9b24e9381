#include "evaluations/auto/cbasisawthread.h"

#include "evaluations/auto/cautoauswertlauf.h"
#include "evaluations/auto/cbasisauswertevent.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>
#include <QWidget>

CBasisAWThread::CBasisAWThread(CCBaseLog* log) : flog(log) {}

void CBasisAWThread::run()
{
    if (QWidget* haupt = gib_hauptwidget())
        QCoreApplication::postEvent(haupt, new CBasisAuswertEvent(1));
    CAutoAuswertLauf& lauf = gib_autoauswertlauf();
    // Both flags are atomic; each is seen within one pause.
    while (!lauf.fbeendet.load()) {
        if (flog && flog->gib_abbruch()) {
            CQCat("Orvesta.CBasisAWThread").debug(CQString("CBasisAWThread->Abbrechen"));
            return;
        }
        msleep(50);
    }
}
