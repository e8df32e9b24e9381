// O2_test_client as a process against kora_server started with a test
// session on loopback: every command with its output, the user's name, the
// target forms, bad ids and a stopped server; its parts in the process.
#include "O2_server_Zevav/O2_test_client/o2_test_client.h"
#include "tests/O2_server_Zevav/prozess/kora_testserver.h"

#include <google/protobuf/util/json_util.h>

#include <gtest/gtest.h>

namespace {

using orvesta::test::CKoraKlient;
using orvesta::test::CKoraProzess;
using orvesta::test::KoraServer;
using orvesta::test::warte_auf_bereitschaft;

// Result of one client run. The code stays -2 when the program did not start, ran out of time or
// crashed, which keeps it apart from the exit codes 0 and 77 expected below.
struct SClientLauf {
    int code = -2;
    QString aus;
};

// Runs the client to its end and collects standard output only, so text on standard error never
// reaches a comparison.
SClientLauf starte_client(const QStringList& argumente, const QProcessEnvironment& umgebung)
{
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(O2_TEST_CLIENT_PROGRAMM), argumente);
    SClientLauf lauf;
    // waitForFinished is also false when the program could not be started. A client still running
    // after 60 seconds is killed by the destructor of p.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return lauf;
    lauf.code = p.exitCode();
    lauf.aus = QString::fromUtf8(p.readAllStandardOutput());
    return lauf;
}

// Gives a reply as the client is expected to print it: indented JSON, which ends with its own line
// end, and one more. An empty message thus becomes "{}\n\n".
QString json(const google::protobuf::Message& antwort)
{
    google::protobuf::util::JsonPrintOptions optionen;
    optionen.add_whitespace = true;
    std::string text;
    EXPECT_TRUE(google::protobuf::util::MessageToJsonString(antwort, &text, optionen).ok());
    return QString::fromStdString(text) + QLatin1Char('\n');
}

// Each test gets its own server with a random test session id. The client runs as a separate
// process and learns that id from its environment.
class TestClient : public KoraServer {
protected:
    void SetUp() override
    {
        KoraServer::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check a
        // server would start in a half-built folder.
        if (HasFatalFailure()) return;
        ftestsession = QUuid::createUuid().toString(QUuid::WithoutBraces);
        fkora = std::make_unique<CKoraProzess>(fverz.qpfad(),
                                               QStringList{QStringLiteral("-console"), QStringLiteral("-testsession"),
                                                           ftestsession});
        ASSERT_TRUE(fkora->ist_gestartet());
        // The address comes from the server's ready line, so no port is assumed. It is empty if
        // the server ends or stays silent for 90 seconds.
        fziel = warte_auf_bereitschaft(*fkora);
        ASSERT_FALSE(fziel.isEmpty()) << fkora->ausgabe().toStdString() << fkora->fehler().toStdString();
        fumgebung = QProcessEnvironment::systemEnvironment();
        fumgebung.insert(QStringLiteral("O2_TESTSESSION"), ftestsession);
        // A fixed name keeps the greeting independent of the account that runs the tests.
        fumgebung.insert(QStringLiteral("USER"), QStringLiteral("ute"));
    }
    SClientLauf client(const QStringList& flags) { return starte_client(QStringList{"--target=" + fziel} + flags, fumgebung); }
    // The line expected in front of the output whenever the client accepts its target.
    QString kopf() const { return QStringLiteral("target: ") + fziel + QLatin1Char('\n'); }

    QString ftestsession;
    // A pointer, because the constructor of CKoraProzess already starts the program, and the
    // folder must be filled first.
    std::unique_ptr<CKoraProzess> fkora;
    QString fziel;
    // Environment of the client only. The server was started with the system's, so tests may
    // change this between runs.
    QProcessEnvironment fumgebung;
};

TEST_F(TestClient, JederBefehlMitSeinerAusgabe)
{
    // The same calls through the stubs, under the test session: the
    // client's JSON must be theirs.
    CKoraKlient test(fziel);
    // Takes the place of melde_an: calls carry the test session's id and no user is logged on.
    test.setze_session_id(ftestsession.toStdString());
    auto kanal = grpc::CreateChannel(fziel.toStdString(), grpc::InsecureChannelCredentials());
    auto stoerung = o2_zevav::CStoerungService::NewStub(kanal);
    // Calls one stub method through its member pointer. The context is created anew per call
    // because gRPC allows a ClientContext for a single call only.
    const auto rufe = [&](auto methode, const auto& anfrage, auto& antwort) {
        grpc::ClientContext k;
        k.AddMetadata("session-id", ftestsession.toStdString());
        return ((*stoerung).*methode)(&k, anfrage, &antwort);
    };
    o2_zevav::MKBNetzeAnfrage kbn_anfrage;
    kbn_anfrage.set_session_id("-1");
    o2_zevav::MKBNetzeAntwort kbn;
    ASSERT_TRUE(rufe(&o2_zevav::CStoerungService::Stub::gibKBNetze, kbn_anfrage, kbn).ok());
    o2_zevav::MKBStoerungenAnfrage kbs_anfrage;
    kbs_anfrage.set_session_id("-1");
    o2_zevav::MKBStoerungenAntwort kbs;
    ASSERT_TRUE(rufe(&o2_zevav::CStoerungService::Stub::gibKBStoerungen, kbs_anfrage, kbs).ok());
    o2_zevav::CNetzAnfrage netz_anfrage;
    netz_anfrage.set_dbid(fnetz_id);
    // The test session holds no read right on the network and its fault:
    // the server refuses, the client shows the empty reply and no
    // "Received" line.
    o2_zevav::MNetzAntwort netz;
    EXPECT_FALSE(rufe(&o2_zevav::CStoerungService::Stub::gibNetz, netz_anfrage, netz).ok());
    o2_zevav::CStoerungAntwort stoerung_antwort;
    EXPECT_FALSE(test.gib(fstoerung_id, stoerung_antwort).ok());

    const QString id = QString::number(fstoerung_id);
    struct Fall {
        QStringList flags;
        QString ausgabe;
    };
    // Expected text after the target line. 99999999999 is above the int32 limit 2147483647 and is
    // refused like "abc", while 999999 is a valid number without a fault and gives the empty
    // reply. "--cmd=S" shows that case counts.
    const std::vector<Fall> faelle = {
        {{}, "Greeter: Hello ute\n"},
        {{"--user=Orvesta"}, "Greeter: Hello Orvesta\n"},
        {{"--cmd=allsessions"}, "No sessions.\n"},
        {{"--cmd=allsess"}, "No sessions.\n"},
        {{"--cmd=kbn"}, json(kbn)},
        {{"--cmd=kbs"}, json(kbs)},
        {{"--cmd=n", "--id=" + QString::number(fnetz_id)}, json(netz)},
        {{"--cmd=s", "--id=" + id}, json(stoerung_antwort)},
        {{"--cmd=s", "--id=999999"}, "{}\n\n"},
        {{"--cmd=n"}, "What?\n"},
        {{"--cmd=s", "--id=abc"}, "What?\n"},
        {{"--cmd=s", "--id=99999999999"}, "What?\n"},
        {{"--cmd=S", "--id=" + id}, "What?\n"},
        {{"--cmd=hallo"}, "What?\n"},
    };
    // Must run before anna logs on below, since two cases expect "No sessions."; the test session
    // itself is not listed.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.flags.join(' ').toStdString());
        const SClientLauf lauf = client(f.flags);
        // Even "What?" and a refused call end with exit code 0, so only the text tells them apart.
        EXPECT_EQ(lauf.code, 0);
        EXPECT_EQ(lauf.aus, kopf() + f.ausgabe);
    }

    // A logged-on desktop is listed, without its session id.
    CKoraKlient anna(fziel);
    ASSERT_TRUE(anna.melde_an("anna", "Kennwort-Anna").ok());
    const SClientLauf lauf = client({QStringLiteral("--cmd=allsessions")});
    EXPECT_TRUE(lauf.aus.startsWith(kopf() + QStringLiteral("All session data from 1 session(s):\n"))) << lauf.aus.toStdString();
    EXPECT_TRUE(lauf.aus.contains(QStringLiteral("User      : anna\n"))) << lauf.aus.toStdString();
    EXPECT_FALSE(lauf.aus.contains(ftestsession));
}

TEST_F(TestClient, OhneTestsessionAntwortetDerServerNicht)
{
    fumgebung.remove(QStringLiteral("O2_TESTSESSION"));
    const SClientLauf lauf = client({});
    EXPECT_EQ(lauf.code, 0);
    // The status is printed as code and message: 1 is gRPC's CANCELLED, here with an empty
    // message.
    EXPECT_EQ(lauf.aus, kopf() + QStringLiteral("1: \nGreeter: RPC failed\n"));
    // The flag gives it as well.
    EXPECT_EQ(client({"--testsession=" + ftestsession}).aus, kopf() + QStringLiteral("Greeter: Hello ute\n"));
}

// Follows the fallback for the name, USER, then LOGNAME, then "somebody", and the completion of a
// target without host.
TEST_F(TestClient, NameAusDerUmgebungUndDoppelpunktZiel)
{
    fumgebung.remove(QStringLiteral("USER"));
    fumgebung.insert(QStringLiteral("LOGNAME"), QStringLiteral("lotte"));
    const QString port = fziel.section(QLatin1Char(':'), -1);
    const SClientLauf lauf = starte_client({"--target=:" + port}, fumgebung);
    EXPECT_EQ(lauf.aus, QStringLiteral("target: localhost:%1\nGreeter: Hello lotte\n").arg(port));
    fumgebung.remove(QStringLiteral("LOGNAME"));
    EXPECT_EQ(starte_client({"--target=:" + port}, fumgebung).aus,
              QStringLiteral("target: localhost:%1\nGreeter: Hello somebody\n").arg(port));

    fkora->signal(SIGTERM);
    // Waiting for the end makes sure that the port is closed before the next client calls it.
    EXPECT_EQ(fkora->warte_auf_ende(30000), 0);
    const SClientLauf gestoppt = starte_client({"--target=:" + port}, fumgebung);
    EXPECT_EQ(gestoppt.code, 0);
    // 14 is gRPC's UNAVAILABLE. Its message is the library's wording, so only the start and the
    // end of the output are compared.
    EXPECT_TRUE(gestoppt.aus.startsWith(QStringLiteral("target: localhost:%1\n14: ").arg(port))) << gestoppt.aus.toStdString();
    EXPECT_TRUE(gestoppt.aus.endsWith(QStringLiteral("\nGreeter: RPC failed\n"))) << gestoppt.aus.toStdString();
}

// Answers gibStoerung for one fault under one session id, as a server that
// grants the read.
class CStoerungsdienst : public o2_zevav::CStoerungService::Service {
public:
    grpc::Status gibStoerung(grpc::ServerContext* kontext, const o2_zevav::CStoerungAnfrage* anfrage,
                             o2_zevav::CStoerungAntwort* antwort) override
    {
        // The metadata values are not null-terminated, hence the string built from pointer and
        // length. The session is checked before the id, so a wrong session gets CANCELLED for any
        // fault.
        const auto it = kontext->client_metadata().find("session-id");
        if (it == kontext->client_metadata().end() || std::string(it->second.data(), it->second.size()) != "sitzung-17")
            return grpc::Status(grpc::StatusCode::CANCELLED, "keine Session");
        if (anfrage->stid() != 17) return grpc::Status(grpc::StatusCode::NOT_FOUND, "nicht da");
        antwort->set_stid(17);
        antwort->set_nummer("ST-17");
        return grpc::Status::OK;
    }
};

TEST(TestClientGegenDienst, StoerungMitEmpfangszeile)
{
    // Declared before the server and so destroyed after it; gRPC needs the service for as long as
    // the server lives.
    CStoerungsdienst dienst;
    int port = 0;
    grpc::ServerBuilder bauer;
    // Port 0 lets the system choose a free one; BuildAndStart writes it into port, which stays 0
    // if binding fails.
    bauer.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &port);
    bauer.RegisterService(&dienst);
    const std::unique_ptr<grpc::Server> server = bauer.BuildAndStart();
    ASSERT_TRUE(server);
    ASSERT_GT(port, 0);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("O2_TESTSESSION"), QStringLiteral("sitzung-17"));
    const QString ziel = QStringLiteral("--target=127.0.0.1:%1").arg(port);
    o2_zevav::CStoerungAntwort erwartet;
    erwartet.set_stid(17);
    erwartet.set_nummer("ST-17");
    const QString kopf = QStringLiteral("target: 127.0.0.1:%1\n").arg(port);
    EXPECT_EQ(starte_client({ziel, "--cmd=s", "--id=17"}, umgebung).aus,
              kopf + json(erwartet) + QStringLiteral("Received: id = 17, ST-17\n"));
    // Trailing non-digits: the leading digits count.
    EXPECT_EQ(starte_client({ziel, "--cmd=s", "--id=17abc"}, umgebung).aus,
              kopf + json(erwartet) + QStringLiteral("Received: id = 17, ST-17\n"));
    // The service answers NOT_FOUND for 18, so the client prints the empty reply without a
    // "Received" line.
    EXPECT_EQ(starte_client({ziel, "--cmd=s", "--id=18"}, umgebung).aus, kopf + QStringLiteral("{}\n\n"));
    server->Shutdown();
}

// Needs no server: the client ends with 77 for these targets. Only the empty one leaves text on
// standard output, and the target line is missing in all three runs.
TEST(TestClientOhneServer, LeeresUndEntferntesZiel)
{
    const QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const QString& ziel : {QStringLiteral("--target="), QStringLiteral("--target=example.org:50061"),
                                QStringLiteral("--target=10.0.0.1:50061")}) {
        SCOPED_TRACE(ziel.toStdString());
        const SClientLauf lauf = starte_client({ziel}, umgebung);
        EXPECT_EQ(lauf.code, 77);
        EXPECT_EQ(lauf.aus, ziel == QLatin1String("--target=") ? QStringLiteral("target_str empty\n") : QString());
    }
}

TEST(TestClientTeile, IdsUndZiele)
{
    EXPECT_EQ(lies_id("17"), std::optional<int32_t>(17));
    EXPECT_EQ(lies_id("17abc"), std::optional<int32_t>(17));
    EXPECT_EQ(lies_id("-5"), std::optional<int32_t>(-5));
    EXPECT_EQ(lies_id("2147483647"), std::optional<int32_t>(2147483647));
    // Written as a difference because 2147483648 without its sign does not fit into an int.
    EXPECT_EQ(lies_id("-2147483648"), std::optional<int32_t>(-2147483647 - 1));
    // No digits, a sign alone, one step beyond either end of int32, and a number too long even for
    // 64 bits.
    for (const char* falsch : {"", "abc", "-", "2147483648", "-2147483649", "99999999999999999999999"})
        EXPECT_FALSE(lies_id(falsch).has_value()) << falsch;
    EXPECT_EQ(gib_vollstaendiges_ziel(":50061"), "localhost:50061");
    // All of 127.x.x.x counts as local, as do the bracketed IPv6 loopback, the "ipv4:" form and a
    // Unix socket.
    for (const char* lokal : {"localhost:50061", "127.0.0.1:1", "127.1.2.3:4", "[::1]:50061", "ipv4:127.0.0.1:5",
                              "unix:/tmp/s"})
        EXPECT_TRUE(ist_lokales_ziel(lokal)) << lokal;
    for (const char* fern : {"example.org:50061", "127.0.0.1.example.org:1", "localhost.example.org:1",
                             "[::1]x:1", "10.0.0.1:1"})
        EXPECT_FALSE(ist_lokales_ziel(fern)) << fern;
}

}  // namespace
