// Acts on a modal dialog of a test once it runs.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>
#include <type_traits>

namespace orvesta::test {

// Runs aktion on the first modal widget of type D once it is shown (polled:
// the dialog may process events before it runs); with schliessen, a dialog
// still open afterwards is rejected.
template <class D>
void beim_zeigen(std::function<void(D&)> aktion, bool schliessen = false)
{
    auto* zeitgeber = new QTimer;
    zeitgeber->setInterval(5);
    QObject::connect(zeitgeber, &QTimer::timeout, [zeitgeber, aktion, schliessen] {
        auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!d) return;
        zeitgeber->stop();
        zeitgeber->deleteLater();
        aktion(*d);
        if constexpr (std::is_base_of_v<QDialog, D>) {
            if (schliessen && d->isVisible()) d->reject();
        }
    });
    zeitgeber->start();
}

}  // namespace orvesta::test
