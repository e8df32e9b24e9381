#include "zevav/db/variablen_sync.h"

#include "zevav/db/client_aufruf.h"
#include "zevav/db/client_verbindung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablebasis.h"
#include "users/anmeldung/anmeldung_server.h"

#include <QDebug>

using CImport::rufe_auf;

namespace {

void melde_unbenutzt(const QString& schluessel)
{
    QMessageLogger().debug() << QString::fromUtf8("Schlüssel ") << schluessel << " unbenutzt";
}

}  // namespace

bool schreibe_steuer_variant(const std::string& schluessel, const CVariableBasis& variable,
                             o2_session::MSteuerVariant& nachricht)
{
    nachricht.set_schluessel(schluessel);
    const auto* text = dynamic_cast<const CQStringSteuer*>(&variable);
    if (text != nullptr && text->ist_kennwort()) {
        nachricht.set_valid(true);
        nachricht.set_strval(VERDECKTER_WERT);
        return true;
    }
    variable.fuelle_nachricht(nachricht);
    return nachricht.valid();
}

CSteuerVarClient::CSteuerVarClient(const std::shared_ptr<grpc::Channel>& channel)
    : fstub(o2_session::SteuerVarService::NewStub(channel))
{
}
CSteuerVarClient::~CSteuerVarClient() = default;

std::unique_ptr<o2_session::MUpdateSteuerVarAntwort> CSteuerVarClient::updateSteuerVar(
    const std::string& session_id, const o2_session::MSteuerVariant& var)
{
    return rufe_auf(*fstub, &o2_session::SteuerVarService::Stub::updateSteuerVar, var, &session_id, nullptr, ": ");
}

std::unique_ptr<o2_session::MCheckSteuerVarAntwort> CSteuerVarClient::checkSteuerVar(
    const std::string& session_id, const o2_session::MCheckSteuerVarAnfrage& a)
{
    return rufe_auf(*fstub, &o2_session::SteuerVarService::Stub::checkSteuerVar, a, &session_id, nullptr, ": ");
}

CSessionVarClient::CSessionVarClient(const std::shared_ptr<grpc::Channel>& channel)
    : fstub(o2_session::SessionVarService::NewStub(channel))
{
}
CSessionVarClient::~CSessionVarClient() = default;

std::unique_ptr<o2_session::MUpdateSessionVarAntwort> CSessionVarClient::updateSessionVar(
    const std::string& session_id, const o2_session::MUpdateSessionVarAnfrage& anfrage)
{
    return rufe_auf(*fstub, &o2_session::SessionVarService::Stub::updateSessionVar, anfrage, &session_id,
                    "updateSessionVar() : ", " : ");
}

std::unique_ptr<o2_session::MCheckSessionVarAntwort> CSessionVarClient::checkSessionVar(
    const std::string& session_id, const o2_session::MCheckSessionVarAnfrage& anfrage)
{
    return rufe_auf(*fstub, &o2_session::SessionVarService::Stub::checkSessionVar, anfrage, &session_id, nullptr,
                    ": ");
}

bool CClientVerbindung::updateSteuerVar(const std::string& schluessel, const CVariableBasis& variable)
{
    o2_session::MSteuerVariant var;
    schreibe_steuer_variant(schluessel, variable, var);
    return fsteuervar_client->updateSteuerVar(gib_session_id(), var) != nullptr;
}

bool CClientVerbindung::updateSteuerVar(const std::string& schluessel, const std::string& wert)
{
    o2_session::MSteuerVariant var;
    var.set_schluessel(schluessel);
    var.set_strval(wert);
    return fsteuervar_client->updateSteuerVar(gib_session_id(), var) != nullptr;
}

bool CClientVerbindung::checkSteuerVar(const std::string& schluessel, const QVariant& wert, QVariant& server_wert)
{
    server_wert = QVariant();
    o2_session::MCheckSteuerVarAnfrage anfrage;
    anfrage.mutable_steuervar()->set_schluessel(schluessel);
    if (!variant_nach_steuervariant(wert, *anfrage.mutable_steuervar())) {
        melde_unbenutzt(QString::fromStdString(schluessel));
        return false;
    }
    const auto antwort = fsteuervar_client->checkSteuerVar(gib_session_id(), anfrage);
    if (!antwort) return false;
    if (!antwort->ok() && antwort->has_steuervar()) {
        steuervariant_nach_variant(antwort->steuervar(), server_wert);
        return false;
    }
    return true;
}

bool CClientVerbindung::updateSessionVar(const QString& schluessel, const QVariant& wert)
{
    // The server sets these itself and refuses them from a client.
    if (ist_geschuetzter_sessionwert(schluessel)) return false;
    o2_session::MUpdateSessionVarAnfrage anfrage;
    anfrage.mutable_sessvar()->set_schluessel(schluessel.toStdString());
    if (!variant_nach_sessionvariant(wert, *anfrage.mutable_sessvar())) {
        melde_unbenutzt(schluessel);
        return false;
    }
    return fsessionvar_client->updateSessionVar(gib_session_id(), anfrage) != nullptr;
}

bool CClientVerbindung::checkSessionVar(const QString& schluessel, const QVariant& wert, QVariant& server_wert)
{
    server_wert = QVariant();
    o2_session::MCheckSessionVarAnfrage anfrage;
    anfrage.mutable_sessvar()->set_schluessel(schluessel.toStdString());
    if (!variant_nach_sessionvariant(wert, *anfrage.mutable_sessvar())) {
        melde_unbenutzt(schluessel);
        return false;
    }
    const auto antwort = fsessionvar_client->checkSessionVar(gib_session_id(), anfrage);
    if (!antwort) return false;
    if (!antwort->ok() && antwort->has_sessvar()) {
        sessionvariant_nach_variant(antwort->sessvar(), server_wert);
        return false;
    }
    return true;
}
