// Evaluations computed by kora_server: the client of the evaluation service
// and its process-wide holder.
#pragma once

#include "o2_zevav_auswertung.grpc.pb.h"

#include <QString>

#include <cstdint>
#include <memory>

// What an evaluation offers for a run on the server (implemented by the
// evaluation framework).
class CServerAuswertung {
public:
    virtual ~CServerAuswertung();
    // class_id of the request.
    virtual uint32_t gib_auswertungs_klassen_id() const = 0;
    // Writes the evaluation's settings into the request.
    virtual void rpcSerialize(o2_zevav::MAuswertungAnfrage& anfrage) const = 0;
    // Reads the results back (an answer of another class changes nothing).
    virtual void rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort) = 0;
};

class CAuswertungClient {
public:
    explicit CAuswertungClient(const std::shared_ptr<grpc::Channel>& channel);
    ~CAuswertungClient();
    // The answer, or null; a failed call writes no line.
    std::unique_ptr<o2_zevav::MAuswertungAntwort> erstelleAuswertung(const CServerAuswertung& auswertung);

private:
    std::unique_ptr<o2_zevav::ZevavAuswertungService::Stub> fstub;
};

class CAuswertungFassade {
public:
    static CAuswertungFassade& gib_instanz();
    // Empty when the evaluation has read its results back, else
    // "Auswertung konnte nicht erstellt werden" (translated).
    QString erstelleAuswertung(CServerAuswertung& auswertung);

    CAuswertungFassade(const CAuswertungFassade&) = delete;
    CAuswertungFassade& operator=(const CAuswertungFassade&) = delete;

private:
    CAuswertungFassade();
    ~CAuswertungFassade();
    std::unique_ptr<CAuswertungClient> fclient;
};
