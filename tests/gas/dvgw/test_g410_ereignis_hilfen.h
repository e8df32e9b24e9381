// What the G 410 event tests share: a watcher that closes whatever runs
// modally during a send.
#pragma once

#include "tests/evaluations/transfer/transfer_testhilfen.h"
#include "tests/gas/dvgw/test_gasdvgw_status_hilfen.h"

#include "evaluations/transfer/cdvgwsoap.h"
#include "foundation/gui/ccmessagebox.h"

#include <QDir>

namespace orvesta::test {

// The G 410 service settings of the tests: namespace "urn:dvgw:g410",
// endpoint "/soap/g410"; the other transfer settings emptied.
inline void setze_g410_dienst()
{
    setze_transfer_zurueck();
    setze_dvgw("/DVGW/Proc_g410", QStringLiteral("urn:dvgw:g410"));
    setze_dvgw("/DVGW/Soap_g410", QStringLiteral("/soap/g410"));
}

// Closes whatever runs modally during the send: job dialogs once their
// worker has ended, the report (its text kept, a picture taken) and boxes.
class CModalBeobachter {
public:
    CModalBeobachter()
    {
        fzeitgeber.setInterval(20);
        QObject::connect(&fzeitgeber, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            if (auto* job = qobject_cast<CDvgwSoap*>(w)) {
                if (!fjobtitel.contains(job->windowTitle())) fjobtitel << job->windowTitle();
                if (job->gib_thread()) return;
                if (job->isVisible()) job->close();
                return;
            }
            if (auto* bericht = qobject_cast<CCMessageBox*>(w)) {
                fbericht = text_von(*bericht);
                fberichte++;
                QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
                bericht->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/dvgw_jahresmeldung_bericht.png"));
                bericht->close();
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(w)) fboxen << box->text();
            w->close();
        });
        fzeitgeber.start();
    }
    QString fbericht;
    int fberichte = 0;
    QStringList fboxen;
    QStringList fjobtitel;

private:
    QTimer fzeitgeber;
};

}  // namespace orvesta::test
