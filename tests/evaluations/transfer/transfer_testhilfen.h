// Settings and state of the transfer tests: the DVGW keys as registered
// control variables, no proxy, the time limit back at its default.
#pragma once

#include "evaluations/transfer/dvgwzustand.h"
#include "evaluations/transfer/netzregeln.h"
#include "foundation/gui/cqnetworkaccessmanager.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace orvesta::test {

inline CQStringSteuer& dvgw_variable(const char* schluessel)
{
    if (auto* da = dynamic_cast<CQStringSteuer*>(CVariableBasis::gib_steuervariable(schluessel))) return *da;
    return *new CQStringSteuer(CQString(schluessel), std::string(), CQString(), false);
}

inline void setze_dvgw(const char* schluessel, const QString& wert)
{
    dvgw_variable(schluessel).setze_qwert(CQString(wert));
}

inline void setze_transfer_zurueck()
{
    for (const char* k : {"/DVGW/Soap_ent", "/DVGW/Soap_upddat", "/DVGW/Proc_g410", "/DVGW/Soap_g410",
                          "/DVGW/Proc_w402", "/DVGW/Soap_w402"})
        setze_dvgw(k, QString());
    gib_sv_proxy_host().setze_wert(std::string());
    gib_sv_proxy_port().setze_wert(99999999u);
    gib_sv_proxy_user().setze_wert(std::string());
    gib_sv_proxy_pass().setze_wert(std::string());
    setze_netz_zeitlimit_ms(60000);
    dvgw_proc_pfad = CQString("urn:dvgw:g410");
    dvgw_soap_pfad = CQString("/soap/g410");
    dvgw_job_benutzer = CQString();
    dvgw_job_kennwort = CQString();
    dvgw_erwarteter_fehlertext = CQString();
    dvgw_erwarteter_fehler_gemeldet = false;
}

// The text of a job dialog's log page.
template <class TDialog>
QString text_von(TDialog& d)
{
    return d.ftextview ? d.ftextview->toPlainText() : QString();
}

// Calls schritt on the running job dialog every 20 ms until it returns
// true; a dialog still open after two minutes fails the test.
template <class TDialog>
void beim_dialog(std::function<bool(TDialog&)> schritt)
{
    auto* zeitgeber = new QTimer;
    auto uhr = std::make_shared<QElapsedTimer>();
    uhr->start();
    auto gemeldet = std::make_shared<bool>(false);
    QObject::connect(zeitgeber, &QTimer::timeout, [zeitgeber, schritt, uhr, gemeldet] {
        auto* d = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // A dialog still open after two minutes fails the test; it is closed
        // once its worker has ended (closing it earlier would leave the
        // worker without its dialog, giving up would leave exec() waiting).
        if (uhr->elapsed() > 120000) {
            if (!*gemeldet) ADD_FAILURE() << "job dialog still open: " << text_von(*d).toStdString();
            *gemeldet = true;
            if (d->gib_thread()) return;
            zeitgeber->stop();
            zeitgeber->deleteLater();
            d->close();
            return;
        }
        // The job's log lines reach the dialog as posted events; under load a
        // timer can come first, so they are delivered before each look.
        QCoreApplication::sendPostedEvents(d, 0);
        d = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        if (schritt(*d)) {
            zeitgeber->stop();
            zeitgeber->deleteLater();
        }
    });
    zeitgeber->start(20);
}

// The cancel case of a job dialog: cancels once the server has the request,
// then waits for the worker's end and the cancel line; dauer is the time from
// the cancel to the worker's end, text the dialog's log.
template <class TDialog, class TServer>
void beim_abbruch(TServer& server, qint64& dauer, QString& text)
{
    auto seit_abbruch = std::make_shared<QElapsedTimer>();
    beim_dialog<TDialog>([&server, &dauer, &text, seit_abbruch](TDialog& d) {
        if (!seit_abbruch->isValid()) {
            if (server.anzahl_anfragen() == 0) return false;
            seit_abbruch->start();
            d.abbrechen();
            return false;
        }
        if (d.gib_thread()) return false;
        if (dauer < 0) dauer = seit_abbruch->elapsed();
        if (!text_von(d).contains(QStringLiteral("abgebrochen"))) return false;
        text = text_von(d);
        d.close();
        return true;
    });
}

}  // namespace orvesta::test
