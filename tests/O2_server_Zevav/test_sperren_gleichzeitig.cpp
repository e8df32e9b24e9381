// Clients at once on the fault services (SQLite and MariaDB): each locks,
// saves and releases its own faults; no save is lost and no client gets or
// saves a fault that another client's user holds locked, whatever user name
// its client claims.
#include "tests/O2_server_Zevav/datapump_testhilfen.h"
#include "tests/O2_server_Zevav/sperrclients.h"

#include "O2_server_Zevav/grpcserver.h"
#include "foundation/einstellungen/anmeldung.h"

#include <gtest/gtest.h>

using orvesta::test::CZevavTestDatenbank;

namespace {

// Starts a gRPC server on a data pump with a test database and lets clients lock, read, save and
// release its faults over a loopback channel. SetUp makes the faults and keeps their database ids,
// through which the tests address them. One test runs many clients at once and judges the totals;
// the other takes two users through single steps and reads the lock holder straight from the
// database. Both run once for each database kind.
class SperrenGleichzeitig : public orvesta::test::CDataPumpTest {
protected:
    SperrenGleichzeitig() : CDataPumpTest("orv_gleichzeitig") {}

    void SetUp() override
    {
        CDataPumpTest::SetUp();
        // GoogleTest does not leave this method when the base SetUp skips or fails, so it has to
        // return itself before it uses the database.
        if (IsSkipped() || HasFatalFailure()) return;
        setze_mit_benutzerverwaltung(false);
        const auto n = netz("N1");
        for (int i = 0; i < 27; ++i) fids.push_back(stoerung(n, QStringLiteral("P%1").arg(i))->gib_iddatenbank());
        // Port 0 lets the system pick a free one, so the channel can only be built after the
        // start, from gib_port().
        fserver = std::make_unique<GRPCServer>(&fpumpe, SServerAdresse{"127.0.0.1", 0, {}, {}});
        ASSERT_TRUE(fserver->ist_gestartet()) << fserver->gib_fehler();
        fkanal = grpc::CreateChannel("127.0.0.1:" + std::to_string(fserver->gib_port()),
                                     grpc::InsecureChannelCredentials());
    }
    void TearDown() override
    {
        // The server holds a pointer to the base class's pump, so it must be gone before the base
        // is torn down.
        fserver.reset();
        setze_sessionauswahl_zurueck();
        CDataPumpTest::TearDown();
    }

    std::vector<int> fids;
    std::unique_ptr<GRPCServer> fserver;
    std::shared_ptr<grpc::Channel> fkanal;
};

TEST_P(SperrenGleichzeitig, KeinVerlorenesSpeichernUndKeineGebrocheneSperre)
{
    const auto e = orvesta::test::fahre_sperrclients(fkanal, fids, 8, 2, std::chrono::milliseconds(2000));
    // Checked first, because the totals say little if the run itself reported an error.
    ASSERT_EQ(e.fehler, "");
    EXPECT_EQ(e.gebrochen, 0) << e.erster_fehler;
    EXPECT_EQ(e.verloren, 0);
    EXPECT_EQ(e.fehlgeschlagen, 0) << e.erster_fehler;
    // Without a minimum of saves, a run in which nothing was saved would pass the zero checks
    // above as well.
    EXPECT_GE(e.speicherungen, 16);
}

// The lock holder is the session's user, not the name its client sends.
TEST_P(SperrenGleichzeitig, FremderAnwendernameUebernimmtKeineSperre)
{
    const int id = fids[0];
    orvesta::test::SSperrClient anna;
    anna.sitzung = orvesta::test::mache_client_session(fkanal, "anna");
    ASSERT_FALSE(anna.sitzung.empty());
    o2_zevav::MLockStoerungAntwort gesperrt;
    ASSERT_TRUE(orvesta::test::CSperrClientLauf(fkanal, anna).sperre(id, gesperrt));
    // islocked answers whether somebody else holds the fault: false here means anna got the lock,
    // true for bert below means he did not.
    ASSERT_FALSE(gesperrt.islocked());
    ASSERT_EQ(wert(id, "namelock"), QStringLiteral("anna"));

    // bert's client claims to be anna, as control and as session variable.
    o2_session::MMakeSessionAnfrage anfrage;
    // The session is made under bert's own name; just the two variables that follow name anna.
    anfrage.set_anwender("bert");
    auto* steuer = anfrage.add_steuervars();
    steuer->set_schluessel("/Privat/Anwender");
    steuer->set_valid(true);
    steuer->set_strval("anna");
    auto* var = anfrage.add_sessionvars();
    var->set_schluessel("CInfoBasis/anwender");
    var->set_valid(true);
    var->set_strval("anna");
    orvesta::test::SSperrClient bert;
    bert.sitzung = erzeuge_session_id().toStdString();
    {
        grpc::ClientContext k;
        k.AddMetadata("session-id", bert.sitzung);
        k.AddMetadata("kennwort-bin", "x");
        o2_session::MMakeSessionAntwort antwort;
        ASSERT_TRUE(o2_session::SessionService::NewStub(fkanal)->makeSession(&k, anfrage, &antwort).ok());
    }
    orvesta::test::CSperrClientLauf lauf(fkanal, bert);
    o2_zevav::MLockStoerungAntwort fremd;
    // The call itself succeeds even when the lock is refused; the refusal stands in the reply.
    ASSERT_TRUE(lauf.sperre(id, fremd));
    EXPECT_TRUE(fremd.islocked());
    o2_zevav::CStoerungAntwort stand;
    ASSERT_TRUE(lauf.lies(id, stand));
    // Both ways of saving must refuse. An empty string would mean success, so any text counts as
    // the refusal.
    for (const bool sync : {false, true})
        EXPECT_NE(lauf.speichere(stand, "von bert", sync), "") << sync;
    EXPECT_NE(lauf.gib_frei(id), "");
    // Read from the database and not from a reply: the failed release must have left anna's lock
    // in place.
    EXPECT_EQ(wert(id, "namelock"), QStringLiteral("anna"));
    EXPECT_NE(orvesta::test::bemerkung_in_db(id), QStringLiteral("von bert"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, SperrenGleichzeitig,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB),
                         orvesta::test::zevav_art_name);

}  // namespace
