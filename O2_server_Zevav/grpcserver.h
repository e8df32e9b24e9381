// The gRPC server of kora_server: the eight services on the configured
// address, and the session checks that every service method runs first.
#pragma once

#include <QMap>
#include <QObject>
#include <QString>

#include <grpcpp/grpcpp.h>

#include <memory>
#include <string>

class CDataPump;

namespace o2_session {
class MSessionChanged;
}

// Where the server listens and how, from einstellungen_db.inf.
struct SServerAdresse {
    std::string maske = "0.0.0.0";
    unsigned port = 50061;
    std::string tls_zertifikat;  // PEM paths; both set = TLS
    std::string tls_schluessel;
    int max_nachricht = 0;       // bytes; 0 = the program's default
    int leerlauf_minuten = 480;  // idle client sessions end after it; 0 = never
    // mask:port (an IPv6 mask in brackets).
    std::string adresse() const;
};

// Default of the maximum message size, both ways (64 MiB).
constexpr int STANDARD_MAX_NACHRICHT = 64 * 1024 * 1024;

// From the keys of einstellungen_db.inf: "OV2-Mask", "OV2-Port" (not a
// decimal number: 0), "OV2-TLS-Zertifikat" and "OV2-TLS-Schluessel" (PEM
// files, relative to ordner, the settings file's folder), "OV2-Max-Nachricht"
// (bytes) and "OV2-Session-Leerlauf" (minutes).
SServerAdresse bestimme_server_adresse(const QMap<QString, QString>& einstellungen, const QString& ordner);
// Plain gRPC only on a loopback address; any other address needs both TLS
// files readable. The reason in fehler.
bool pruefe_server_adresse(const SServerAdresse& adresse, QString& fehler);

class GRPCServer : public QObject {
    Q_OBJECT
public:
    // Builds and starts the server; ist_gestartet() tells whether it runs,
    // gib_fehler() why not.
    GRPCServer(CDataPump* pumpe, const SServerAdresse& adresse, QObject* eltern = nullptr);
    ~GRPCServer() override;

    bool ist_gestartet() const;
    const std::string& gib_fehler() const;
    // The port bound (useful with port 0).
    int gib_port() const;
    // Blocks until shutdown().
    void warte();

public slots:
    // Lets the calls in progress finish, stops the server and ends the live
    // client sessions as logoff does (also at destruction).
    void shutdown();

private:
    struct SDaten;
    std::unique_ptr<SDaten> fdaten;
};

// The session checks of the service methods (the caller holds the RPC
// mutex): required session, no session, new session.
grpc::Status pruefe_session(grpc::ServerContext* kontext, CDataPump* pumpe, const char* rpc);
void keine_session(grpc::ServerContext* kontext, CDataPump* pumpe, const char* rpc);
grpc::Status pruefe_neue_session(grpc::ServerContext* kontext, CDataPump* pumpe, const char* rpc);
// No session selected in the session store (the reference kept on the
// server's own record, so that it never dangles after a session went).
void setze_sessionauswahl_zurueck();
// The current session's changed variables into a login reply.
void schreibe_session_aenderungen(CDataPump* pumpe, o2_session::MSessionChanged& aenderungen);
