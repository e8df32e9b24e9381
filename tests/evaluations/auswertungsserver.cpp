/*
 * Runs the data pump and the gRPC server inside the test program and connects the program's own
 * client to them over loopback. A global test environment builds the single instance before the
 * first test. Client and server share one session id, under which the test user's data is kept.
 */
#include "tests/evaluations/auswertungsserver.h"

#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/grpcserver.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/anmeldung.h"
#include "zevav/db/client_verbindung.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QString>

#include <memory>

namespace orvesta::test {

// The server works on a raw pointer to the pump, so the pump is declared first: it is then
// destroyed last.
struct CAuswertungsTestserver::SDaten {
    std::unique_ptr<CDataPump> pumpe;
    std::unique_ptr<GRPCServer> server;
};

CAuswertungsTestserver& CAuswertungsTestserver::gib_instanz()
{
    static CAuswertungsTestserver* server = new CAuswertungsTestserver;
    return *server;
}

CAuswertungsTestserver::CAuswertungsTestserver() : fdaten(new SDaten)
{
    setze_mit_benutzerverwaltung(false);
    fdaten->pumpe = std::make_unique<CDataPump>();
    // Port 0 lets the system pick a free port; the real one is read back after the start and
    // handed to the client settings.
    fdaten->server = std::make_unique<GRPCServer>(fdaten->pumpe.get(), SServerAdresse{"127.0.0.1", 0});
    // On a failed start only the error text is kept: fgestartet is not set, and neither client
    // settings nor session are prepared.
    if (!fdaten->server->ist_gestartet()) {
        ffehler = fdaten->server->gib_fehler();
        return;
    }
    fport = fdaten->server->gib_port();
    QMap<QString, QString> einstellungen;
    einstellungen.insert(QStringLiteral("OV2-Host"), QStringLiteral("127.0.0.1"));
    einstellungen.insert(QStringLiteral("OV2-Port"), QString::number(fport));
    CClientVerbindung::setze_einstellungen_fuer_test(einstellungen);

    CClientVerbindung& client = CClientVerbindung::gib_instanz();
    fsession_id = client.gib_session_id();
    // An id the client already has is reused.
    if (fsession_id.empty()) fsession_id = client.neue_session_id();
    // The test session never ends for idleness.
    CDataPump::setze_testsession_id(fsession_id);
    fdaten->pumpe->lege_testsession_an();
    CSessionDaten& sitzung = gib_sitzung();
    sitzung.fanwender = QStringLiteral("aw_test");
    sitzung.fanwender_id = 7;
    sitzung.fgruppen_id = 3;
    fgestartet = true;
}

// Never destroyed: the services answer until the program ends.
CAuswertungsTestserver::~CAuswertungsTestserver() = default;

CDataPump& CAuswertungsTestserver::gib_pumpe() { return *fdaten->pumpe; }

// Looks the session up by fsession_id, so it is usable only once the constructor has set that id.
CSessionDaten& CAuswertungsTestserver::gib_sitzung() { return fdaten->pumpe->fsessions[fsession_id]; }

namespace {

class CServerUmgebung : public ::testing::Environment {
public:
    void SetUp() override { CAuswertungsTestserver::gib_instanz(); }
};

::testing::Environment* const server_umgebung = ::testing::AddGlobalTestEnvironment(new CServerUmgebung);

}  // namespace

}  // namespace orvesta::test
