// Clients of the control-variable and session-variable services, and the
// conversion of a control variable into its protocol form.
#pragma once

#include "o2_sessionvar.grpc.pb.h"
#include "o2_steuervar.grpc.pb.h"

#include <memory>
#include <string>

class CVariableBasis;

// Value text of a password variable sent to the server.
inline constexpr const char* VERDECKTER_WERT = "*******";

// schluessel (as given), valid and the value of the variable's type; a text
// variable marked as password gives VERDECKTER_WERT. False (valid false,
// no value) for a type without a field.
bool schreibe_steuer_variant(const std::string& schluessel, const CVariableBasis& variable,
                             o2_session::MSteuerVariant& nachricht);

class CSteuerVarClient {
public:
    explicit CSteuerVarClient(const std::shared_ptr<grpc::Channel>& channel);
    ~CSteuerVarClient();
    std::unique_ptr<o2_session::MUpdateSteuerVarAntwort> updateSteuerVar(const std::string& session_id,
                                                                         const o2_session::MSteuerVariant& var);
    std::unique_ptr<o2_session::MCheckSteuerVarAntwort> checkSteuerVar(const std::string& session_id,
                                                                       const o2_session::MCheckSteuerVarAnfrage& a);

private:
    std::unique_ptr<o2_session::SteuerVarService::Stub> fstub;
};

class CSessionVarClient {
public:
    explicit CSessionVarClient(const std::shared_ptr<grpc::Channel>& channel);
    ~CSessionVarClient();
    std::unique_ptr<o2_session::MUpdateSessionVarAntwort> updateSessionVar(
        const std::string& session_id, const o2_session::MUpdateSessionVarAnfrage& anfrage);
    std::unique_ptr<o2_session::MCheckSessionVarAntwort> checkSessionVar(
        const std::string& session_id, const o2_session::MCheckSessionVarAnfrage& anfrage);

private:
    std::unique_ptr<o2_session::SessionVarService::Stub> fstub;
};
