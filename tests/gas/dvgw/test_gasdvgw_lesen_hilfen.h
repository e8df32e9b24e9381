// The loopback portal the DVGW read and send tests talk to: the G 410
// settings, a private output folder, the test server as the test system,
// refusals recorded instead of shown, and a job with errors closed once its
// worker has ended.
#pragma once

#include "tests/gas/dvgw/test_gasdvgw_status_hilfen.h"

#include "gas/dvgw/gasdvgw_antwort.h"
#include "tests/evaluations/transfer/https_testserver.h"
#include "tests/evaluations/transfer/transfer_testhilfen.h"

#include "evaluations/transfer/cdvgwsoap.h"

namespace orvesta::test {

class CDvgwPortal {
public:
    CDvgwPortal()
    {
        setze_transfer_zurueck();
        setze_dvgw("/DVGW/Proc_g410", QStringLiteral("urn:dvgw:g410"));
        setze_dvgw("/DVGW/Soap_g410", QStringLiteral("/soap/g410"));
        fordner = std::make_unique<CDvgwOrdner>();
        setze_dvgw_ablehnungsanzeige([this](const CQString& titel, const CQString&) { fabgelehnt << titel; });
        fzeitgeber.setInterval(20);
        QObject::connect(&fzeitgeber, &QTimer::timeout, [] {
            auto* job = qobject_cast<CDvgwSoap*>(QApplication::activeModalWidget());
            if (job && !job->gib_thread() && !job->ist_fehlerfrei()) job->close();
        });
        fzeitgeber.start();
    }
    ~CDvgwPortal()
    {
        setze_dvgw_ablehnungsanzeige(nullptr);
        fserver.reset();
        fordner.reset();
        setze_transfer_zurueck();
    }
    CDvgwPortal(const CDvgwPortal&) = delete;
    CDvgwPortal& operator=(const CDvgwPortal&) = delete;

    void starte(CHttpAntwortgeber antwortgeber)
    {
        fserver = std::make_unique<CHttpsTestServer>(std::move(antwortgeber));
        setze_dvgw("/DVGW/Soap_ent", fserver->adresse(QStringLiteral("/")));
    }
    // The access values as the dialog would have them (set after it was made).
    static void melde_an(const char* jahr)
    {
        dvgw_jahr = CQString(jahr);
        dvgw_betrieb = CQString("4711");
        dvgw_benutzer = CQString("nb");
        dvgw_passwort = CQString("pw");
        dvgw_testsystem = true;
    }
    CHttpsTestServer& server() { return *fserver; }
    CDvgwOrdner& ordner() { return *fordner; }
    const QStringList& abgelehnt() const { return fabgelehnt; }

private:
    std::unique_ptr<CDvgwOrdner> fordner;
    std::unique_ptr<CHttpsTestServer> fserver;
    QStringList fabgelehnt;
    QTimer fzeitgeber;
};

}  // namespace orvesta::test
