// protoc and grpc_cpp_plugin ran at build time; the generated code
// serialises and a loopback server answers one call.
#include "buildcheck.grpc.pb.h"

#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

namespace {

// Answers a request with its text, a slash and its number, which lets the loopback test recognise
// that both fields crossed the connection. The other test needs no server: it serialises a message
// to a string and parses it into a second one.
class EchoDienst final : public orvesta_buildcheck::Echo::Service {
    grpc::Status Sage(grpc::ServerContext*, const orvesta_buildcheck::Anfrage* a,
                      orvesta_buildcheck::Antwort* b) override
    {
        b->set_text(a->text() + "/" + std::to_string(a->zahl()));
        return grpc::Status::OK;
    }
};

TEST(Protokoll, NachrichtUeberlebtSerialisierung)
{
    orvesta_buildcheck::Anfrage a;
    a.set_text("Störung ä");
    a.set_zahl(-7);
    a.add_werte(1.5);
    a.add_werte(-0.25);

    orvesta_buildcheck::Anfrage b;
    ASSERT_TRUE(b.ParseFromString(a.SerializeAsString()));
    EXPECT_EQ(b.text(), "Störung ä");
    EXPECT_EQ(b.zahl(), -7);
    ASSERT_EQ(b.werte_size(), 2);
    // The values have exact binary forms, and the second one also shows that the order was kept.
    EXPECT_DOUBLE_EQ(b.werte(1), -0.25);
}

TEST(Protokoll, GrpcAufrufUeberLoopback)
{
    EchoDienst dienst;
    int port = 0;
    grpc::ServerBuilder builder;
    // Port 0 lets the system choose a free one; the number is in port only after BuildAndStart.
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    builder.RegisterService(&dienst);
    std::unique_ptr<grpc::Server> server = builder.BuildAndStart();
    ASSERT_TRUE(server);
    ASSERT_GT(port, 0);

    auto kanal = grpc::CreateChannel("127.0.0.1:" + std::to_string(port),
                                     grpc::InsecureChannelCredentials());
    auto stub = orvesta_buildcheck::Echo::NewStub(kanal);
    grpc::ClientContext ctx;
    // Without a deadline, a server that does not answer would hang the test instead of failing it.
    ctx.set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(10));
    orvesta_buildcheck::Anfrage a;
    a.set_text("hallo");
    a.set_zahl(3);
    orvesta_buildcheck::Antwort b;
    grpc::Status st = stub->Sage(&ctx, a, &b);
    ASSERT_TRUE(st.ok()) << st.error_message();
    EXPECT_EQ(b.text(), "hallo/3");
    server->Shutdown();
}

}  // namespace
