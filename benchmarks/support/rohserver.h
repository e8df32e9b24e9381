// The bare gRPC server of a benchmark's bare limit: one service on
// 127.0.0.1 at a free port, with a channel to it.
#pragma once

#include <grpcpp/grpcpp.h>

#include <memory>
#include <string>

namespace orvesta::bench {

struct SRohserver {
    std::unique_ptr<grpc::Server> server;
    std::shared_ptr<grpc::Channel> kanal;
};

// The server is null when it did not start. unbegrenzt lifts the bound of
// a received message (requests the system refuses for their size).
inline SRohserver starte_rohserver(grpc::Service& dienst, bool unbegrenzt = false)
{
    SRohserver r;
    grpc::ServerBuilder bauer;
    int port = 0;
    bauer.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    if (unbegrenzt)
        bauer.SetMaxReceiveMessageSize(-1);
    bauer.RegisterService(&dienst);
    r.server = bauer.BuildAndStart();
    if (r.server)
        r.kanal = grpc::CreateChannel("127.0.0.1:" + std::to_string(port), grpc::InsecureChannelCredentials());
    return r;
}

}  // namespace orvesta::bench
