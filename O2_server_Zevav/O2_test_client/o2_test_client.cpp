#include "O2_server_Zevav/O2_test_client/o2_test_client.h"

#include "o2_session.grpc.pb.h"
#include "o2_test.grpc.pb.h"
#include "o2_zevav.grpc.pb.h"

#include <google/protobuf/util/json_util.h>
#include <grpcpp/grpcpp.h>

#include <cctype>
#include <cstdlib>
#include <limits>

namespace {

void schreibe_json(const google::protobuf::Message& antwort, std::ostream& aus)
{
    google::protobuf::util::JsonPrintOptions optionen;
    optionen.add_whitespace = true;
    std::string json;
    const auto status = google::protobuf::util::MessageToJsonString(antwort, &json, optionen);
    if (status.ok())
        aus << json << "\n";
    else
        aus << std::string(status.message()) << "\n";
}

void melde_status(const grpc::Status& status, std::ostream& aus)
{
    aus << status.error_code() << ": " << status.error_message() << std::endl;
}

class CTestClient {
public:
    CTestClient(const std::string& ziel, const std::string& testsession)
        : fkanal(grpc::CreateChannel(ziel, grpc::InsecureChannelCredentials())), fsession(testsession)
    {
    }

    // A fresh context for each call, under the test session.
    std::unique_ptr<grpc::ClientContext> kontext() const
    {
        auto k = std::make_unique<grpc::ClientContext>();
        if (!fsession.empty()) k->AddMetadata("session-id", fsession);
        return k;
    }
    const std::shared_ptr<grpc::Channel>& kanal() const { return fkanal; }

private:
    std::shared_ptr<grpc::Channel> fkanal;
    std::string fsession;
};

void sage_hallo(const CTestClient& client, const std::string& anwender, std::ostream& aus)
{
    auto stub = o2_test::Greeter::NewStub(client.kanal());
    o2_test::HelloRequest anfrage;
    anfrage.set_name(anwender);
    o2_test::HelloReply antwort;
    const grpc::Status status = stub->SayHello(client.kontext().get(), anfrage, &antwort);
    std::string text = antwort.message();
    if (!status.ok()) {
        melde_status(status, aus);
        text = "RPC failed";
    }
    aus << "Greeter: " << text << std::endl;
}

void alle_sessions(const CTestClient& client, std::ostream& aus, std::ostream& fehler)
{
    auto stub = o2_session::SessionService::NewStub(client.kanal());
    o2_session::MFetchAllSessReq anfrage;
    o2_session::MFetchAllSessRep antwort;
    const grpc::Status status = stub->debugFetchAllSessionData(client.kontext().get(), anfrage, &antwort);
    if (!status.ok()) {
        melde_status(status, fehler);
        return;
    }
    if (antwort.noofsess() != 0)
        aus << "All session data from " << antwort.noofsess() << " session(s):\n" << antwort.allsessdta() << std::endl;
    else
        aus << "No sessions." << std::endl;
}

// One read call of the fault service; the reply as JSON, also after a
// failure (then the empty reply). True when the call succeeded.
template <class Anfrage, class Antwort>
bool lies(const CTestClient& client,
          grpc::Status (o2_zevav::CStoerungService::Stub::*methode)(grpc::ClientContext*, const Anfrage&, Antwort*),
          const Anfrage& anfrage, Antwort& antwort, std::ostream& aus, std::ostream& fehler)
{
    auto stub = o2_zevav::CStoerungService::NewStub(client.kanal());
    const grpc::Status status = ((*stub).*methode)(client.kontext().get(), anfrage, &antwort);
    schreibe_json(antwort, aus);
    if (!status.ok()) melde_status(status, fehler);
    return status.ok();
}

}  // namespace

std::string gib_anwendername(const std::string& anwender)
{
    if (anwender != "nobody") return anwender;
    for (const char* variable : {"USER", "LOGNAME"}) {
        const char* wert = std::getenv(variable);
        if (wert && *wert) return wert;
    }
    return "somebody";
}

std::string gib_vollstaendiges_ziel(const std::string& ziel)
{
    if (!ziel.empty() && ziel.front() == ':') return "localhost" + ziel;
    return ziel;
}

bool ist_lokales_ziel(const std::string& ziel)
{
    if (ziel.rfind("unix:", 0) == 0) return true;
    std::string host = ziel;
    for (const char* schema : {"dns:///", "ipv4:", "ipv6:"})
        if (host.rfind(schema, 0) == 0) host = host.substr(std::char_traits<char>::length(schema));
    if (host.rfind("[::1]", 0) == 0) return host.size() == 5 || host[5] == ':';
    const size_t doppelpunkt = host.find(':');
    if (doppelpunkt != std::string::npos) host = host.substr(0, doppelpunkt);
    if (host == "localhost") return true;
    // 127.0.0.0/8 written as four decimal numbers.
    if (host.rfind("127.", 0) != 0) return false;
    int teile = 2;
    for (size_t i = 4; i < host.size(); ++i) {
        if (host[i] == '.') ++teile;
        else if (!std::isdigit(static_cast<unsigned char>(host[i]))) return false;
    }
    return teile == 4 && host.back() != '.';
}

std::optional<int32_t> lies_id(const std::string& text)
{
    size_t i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    long long wert = 0;
    size_t ziffern = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++ziffern) {
        wert = wert * 10 + (text[i] - '0');
        if (wert > 1LL + std::numeric_limits<int32_t>::max()) return std::nullopt;
    }
    if (ziffern == 0) return std::nullopt;
    if (negativ) wert = -wert;
    if (wert < std::numeric_limits<int32_t>::min() || wert > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(wert);
}

int fuehre_testclient_aus(const STestClientAufruf& aufruf, std::ostream& aus, std::ostream& fehler)
{
    if (aufruf.ziel.empty()) {
        aus << "target_str empty\n";
        return 77;
    }
    const std::string anwender = gib_anwendername(aufruf.anwender);
    const std::string ziel = gib_vollstaendiges_ziel(aufruf.ziel);
    if (!ist_lokales_ziel(ziel)) {
        // No TLS here: the session id must not leave the host.
        fehler << "target not on loopback: " << ziel << "\n";
        return 77;
    }
    aus << "target: " << ziel << std::endl;
    const CTestClient client(ziel, aufruf.testsession);
    const std::string& befehl = aufruf.befehl;
    const std::optional<int32_t> id = aufruf.id.empty() ? std::nullopt : lies_id(aufruf.id);

    if (befehl.empty()) {
        sage_hallo(client, anwender, aus);
    } else if (befehl == "allsess" || befehl == "allsessions") {
        alle_sessions(client, aus, fehler);
    } else if (befehl == "kbn") {
        o2_zevav::MKBNetzeAnfrage anfrage;
        anfrage.set_session_id("-1");
        o2_zevav::MKBNetzeAntwort antwort;
        lies(client, &o2_zevav::CStoerungService::Stub::gibKBNetze, anfrage, antwort, aus, fehler);
    } else if (befehl == "kbs") {
        o2_zevav::MKBStoerungenAnfrage anfrage;
        anfrage.set_session_id("-1");
        o2_zevav::MKBStoerungenAntwort antwort;
        lies(client, &o2_zevav::CStoerungService::Stub::gibKBStoerungen, anfrage, antwort, aus, fehler);
    } else if (befehl == "n" && id) {
        o2_zevav::CNetzAnfrage anfrage;
        anfrage.set_dbid(*id);
        o2_zevav::MNetzAntwort antwort;
        lies(client, &o2_zevav::CStoerungService::Stub::gibNetz, anfrage, antwort, aus, fehler);
    } else if (befehl == "s" && id) {
        o2_zevav::CStoerungAnfrage anfrage;
        anfrage.set_stid(*id);
        o2_zevav::CStoerungAntwort antwort;
        if (lies(client, &o2_zevav::CStoerungService::Stub::gibStoerung, anfrage, antwort, aus, fehler))
            aus << "Received: id = " << antwort.stid() << ", " << antwort.nummer() << std::endl;
    } else {
        aus << "What?\n";
    }
    return 0;
}
