// The desktop's server client against the server's services in one
// process: what the client sends is what the server takes, and back.

#include "tests/O2_server_Zevav/server_testhilfen.h"

#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/client_verbindung.h"

using namespace orvesta::test;

namespace {

// One server for the program: the client connection is pointed at it once.
struct SGemeinsamerServer {
    // Declared before the server, which is given its address: members are destroyed in reverse
    // order, so the pump would outlast the server.
    CDataPump pumpe;
    std::unique_ptr<GRPCServer> server;
    static SGemeinsamerServer& gib()
    {
        // The initialiser runs once, on the first call. The object is never deleted, so the pump
        // and its sessions carry over from test to test.
        static SGemeinsamerServer* s = [] {
            auto* n = new SGemeinsamerServer;
            // Port 0 lets the system choose a free port, so the real number can be asked for only
            // once the server exists.
            n->server = std::make_unique<GRPCServer>(&n->pumpe, SServerAdresse{"127.0.0.1", 0});
            QMap<QString, QString> e;
            e.insert(QStringLiteral("OV2-Port"), QString::number(n->server->gib_port()));
            CClientVerbindung::setze_einstellungen_fuer_test(e);
            return n;
        }();
        return *s;
    }
};

class ClientUndServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The mode belongs to a session object shared by the whole program, so TearDown puts the
        // old value back.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        setze_mit_benutzerverwaltung(false);
        // The first call here also starts the server and points the client at it, before a test
        // body uses the connection.
        ASSERT_TRUE(SGemeinsamerServer::gib().server->ist_gestartet());
    }
    void TearDown() override
    {
        setze_sessionauswahl_zurueck();
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    int fmodus = 0;
};

TEST_F(ClientUndServer, AnmeldungVariablenUndAbmeldung)
{
    CDataPump& pumpe = SGemeinsamerServer::gib().pumpe;
    CAnmeldeFassade& fassade = CAnmeldeFassade::gib_instanz();
    CClientVerbindung& verbindung = CClientVerbindung::gib_instanz();
    ASSERT_TRUE(fassade.makeSession(CQString("anna"), -1, CQString("pc-7"), CQString("x")));
    // Copied, because the id is still needed after the logoff to look for the removed session.
    const std::string id = verbindung.gib_session_id();
    ASSERT_EQ(pumpe.fsessions.count(id), 1u);
    EXPECT_EQ(pumpe.fsessions.at(id).fhost, QStringLiteral("pc-7"));

    bool ok = false;
    ASSERT_TRUE(fassade.login(-1, CQString("pc-7"), ok));
    EXPECT_TRUE(ok);

    EXPECT_TRUE(verbindung.updateSessionVar(QStringLiteral("Test/ort"), QVariant(QStringLiteral("Nord"))));
    // Looks straight into the pump's session, which is possible as both sides run in one process;
    // a value kept only by the client would not pass.
    EXPECT_EQ(pumpe.fsessions.at(id).gib_sessionvar("Test/ort"), QVariant(QStringLiteral("Nord")));
    QVariant server_wert;
    EXPECT_TRUE(verbindung.checkSessionVar(QStringLiteral("Test/ort"), QVariant(QStringLiteral("Nord")), server_wert));
    // The server still holds "Nord", so the comparison with "Sued" fails.
    EXPECT_FALSE(verbindung.checkSessionVar(QStringLiteral("Test/ort"), QVariant(QStringLiteral("Sued")), server_wert));

    bool darf = false;
    EXPECT_TRUE(fassade.bdarf_nschreiben(4, darf));
    EXPECT_TRUE(darf);  // user administration off

    EXPECT_TRUE(fassade.logoff(-1));
    EXPECT_EQ(pumpe.fsessions.count(id), 0u);
    // The call itself fails without a session, even with user administration off; darf is not
    // looked at again.
    EXPECT_FALSE(fassade.bdarf_nschreiben(4, darf));
}

}  // namespace
