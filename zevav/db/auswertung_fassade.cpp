/*
 * Sends an evaluation to the server and feeds the answer back into the same object. The evaluation
 * writes its class and settings into the request, the client makes the call with the current
 * session id, and the facade turns a missing answer into an error text.
 */
#include "zevav/db/auswertung_fassade.h"

#include "zevav/db/client_aufruf.h"
#include "zevav/db/client_verbindung.h"

#include <QObject>

CServerAuswertung::~CServerAuswertung() = default;

CAuswertungClient::CAuswertungClient(const std::shared_ptr<grpc::Channel>& channel)
    : fstub(o2_zevav::ZevavAuswertungService::NewStub(channel))
{
}
CAuswertungClient::~CAuswertungClient() = default;

std::unique_ptr<o2_zevav::MAuswertungAntwort> CAuswertungClient::erstelleAuswertung(
    const CServerAuswertung& auswertung)
{
    const std::string id = CClientVerbindung::gib_instanz().gib_session_id();
    o2_zevav::MAuswertungAnfrage anfrage;
    anfrage.set_class_id(auswertung.gib_auswertungs_klassen_id());
    auswertung.rpcSerialize(anfrage);
    return CImport::rufe_auf(*fstub, &o2_zevav::ZevavAuswertungService::Stub::erstelleAuswertung, anfrage, &id,
                             nullptr, ": ", {}, false);
}

CAuswertungFassade& CAuswertungFassade::gib_instanz()
{
    // Created at first use and never deleted, so its destructor does not run at program end. The
    // channel is fetched once, at that moment.
    static CAuswertungFassade* instanz = new CAuswertungFassade;
    return *instanz;
}

CAuswertungFassade::CAuswertungFassade()
    : fclient(std::make_unique<CAuswertungClient>(CClientVerbindung::gib_instanz().gib_channel()))
{
}
CAuswertungFassade::~CAuswertungFassade() = default;

QString CAuswertungFassade::erstelleAuswertung(CServerAuswertung& auswertung)
{
    const auto antwort = fclient->erstelleAuswertung(auswertung);
    // On failure the evaluation is left as it was; its results are read only from an answer.
    if (!antwort) return QObject::tr("Auswertung konnte nicht erstellt werden");
    auswertung.rpcDeserialize(*antwort);
    return QString();
}
