// One in-process server and client per service (loopback, port 0): the
// generated stub reaches the generated service base under its method path,
// with the "session-id" metadata, and the answer comes back whole.
#include "o2_login.grpc.pb.h"
#include "o2_session.grpc.pb.h"
#include "o2_sessionvar.grpc.pb.h"
#include "o2_steuervar.grpc.pb.h"
#include "o2_ux_zevav.grpc.pb.h"
#include "o2_zevav.grpc.pb.h"
#include "o2_zevav_auswertung.grpc.pb.h"

#include <grpcpp/generic/generic_stub.h>
#include <grpcpp/grpcpp.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <string>

namespace {

// Server with one service object on a free loopback port, and a channel to it.
template <class Dienst>
class Loopback {
public:
    // fport stays 0 until BuildAndStart has bound the listener, so the channel address can be put
    // together only after that call. A server that fails to start leaves fkanal null, which
    // laeuft() reports.
    Loopback()
    {
        grpc::ServerBuilder b;
        b.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &fport);
        // The builder takes a bare pointer, so fdienst has to outlive the server. It is declared
        // before fserver, and members are destroyed in reverse order, so the server goes first.
        b.RegisterService(&fdienst);
        fserver = b.BuildAndStart();
        if (fserver && fport > 0)
            fkanal = grpc::CreateChannel("127.0.0.1:" + std::to_string(fport),
                                         grpc::InsecureChannelCredentials());
    }
    // Shutdown without a deadline waits for running handlers, so none of them still uses fdienst
    // when the members are destroyed. The check covers a server that did not start.
    ~Loopback()
    {
        if (fserver)
            fserver->Shutdown();
    }
    // A channel connects lazily, so true means that the server started and has a port, not that a
    // connection stands. The tests assert this before NewStub, which would otherwise get a null
    // channel.
    bool laeuft() const { return fkanal != nullptr; }

    Dienst fdienst;
    std::shared_ptr<grpc::Channel> fkanal;

private:
    int fport = 0;
    std::unique_ptr<grpc::Server> fserver;
};

// Client context of a call: a deadline so that a broken test cannot hang,
// and the session id unless it is empty.
std::unique_ptr<grpc::ClientContext> kontext(const std::string& session)
{
    // A ClientContext serves one call, so the tests ask for a new one per call. In
    // kontext(...).get() the temporary lives to the end of the full expression, which is enough
    // for a blocking stub call but not for an asynchronous one.
    auto k = std::make_unique<grpc::ClientContext>();
    k->set_deadline(std::chrono::system_clock::now() + std::chrono::seconds(20));
    if (!session.empty())
        k->AddMetadata("session-id", session);
    return k;
}

// The "session-id" that the call carried; empty when it carried none.
std::string session_von(const grpc::ServerContext* k)
{
    // The metadata holds string_ref values that are not null-terminated, so the string is built
    // from pointer and length. The copy also keeps the result valid after the call's metadata is
    // gone.
    auto it = k->client_metadata().find("session-id");
    return it == k->client_metadata().end() ? std::string() : std::string(it->second.data(), it->second.size());
}

const char* const kSession = "3f2b8c1e-9a4d-4e7b-8c21-5d6f7a8b9c0d";

// Refuses a call without a session id or with a negative stid; otherwise derives the answer from
// stid. The handler can be private because the generated base calls it as a virtual method.
class StoerungDienst final : public o2_zevav::CStoerungService::Service {
    grpc::Status gibStoerung(grpc::ServerContext* k, const o2_zevav::CStoerungAnfrage* a,
                             o2_zevav::CStoerungAntwort* b) override
    {
        if (session_von(k).empty() || a->stid() < 0)
            return grpc::Status(grpc::StatusCode::CANCELLED, "");
        b->set_stid(a->stid());
        b->set_nummer("Störung " + std::to_string(a->stid()));
        b->mutable_b()->set_fo(b->nummer());
        b->mutable_b()->mutable_fschluessel()->set_jahr(2024);
        b->mutable_st()->set_fiddatenbank(a->stid());
        // A mutable_ call creates its sub-message if it is missing, so writing one nested value
        // makes the whole path present. That is why has_gg() holds in the test although only a
        // field two levels down is set.
        b->mutable_gg()->mutable_b()->set_fiddatenbank(9);
        return grpc::Status::OK;
    }
};

// stid 17 passes through the handler as number and as text: it comes back in stid and
// st.fiddatenbank, and as "Störung 17" in nummer and b.fo. The year 2024 and the 9 are constants
// of the handler.
TEST(Dienste, StoerungsdienstGibStoerung)
{
    Loopback<StoerungDienst> s;
    ASSERT_TRUE(s.laeuft());
    auto stub = o2_zevav::CStoerungService::NewStub(s.fkanal);

    o2_zevav::CStoerungAnfrage a;
    a.set_stid(17);
    o2_zevav::CStoerungAntwort b;
    grpc::Status st = stub->gibStoerung(kontext(kSession).get(), a, &b);
    ASSERT_TRUE(st.ok()) << st.error_message();
    EXPECT_EQ(b.stid(), 17);
    EXPECT_EQ(b.nummer(), "Störung 17");
    EXPECT_EQ(b.b().fo(), "Störung 17");
    EXPECT_EQ(b.b().fschluessel().jahr(), 2024u);
    EXPECT_EQ(b.st().fiddatenbank(), 17);
    ASSERT_TRUE(b.has_gg());
    EXPECT_EQ(b.gg().b().fiddatenbank(), 9);

    // a refused call delivers no answer
    a.set_stid(-1);
    // A fresh message, so a size of 0 shows that nothing was parsed into it; b still holds the
    // first answer.
    o2_zevav::CStoerungAntwort c;
    st = stub->gibStoerung(kontext(kSession).get(), a, &c);
    EXPECT_EQ(st.error_code(), grpc::StatusCode::CANCELLED);
    EXPECT_EQ(c.ByteSizeLong(), 0u);
}

class UxDienst final : public o2_zevav::CUXZevavService::Service {
    grpc::Status schreibberechtigungNetz(grpc::ServerContext* k, const o2_zevav::MSchreibbNetzAnfrage* a,
                                         o2_zevav::MSchreibbNetzAntwort* b) override
    {
        b->set_found(a->dbid() == 5);
        b->set_lock(true);
        // A wrong or missing session id turns the name into "fremd", so the test's check for
        // "Müller" covers the metadata as well as the field.
        b->set_namelock(session_von(k) == kSession ? a->namelock() : "fremd");
        // trylock_success has presence: without modus it stays absent, with modus it is there and
        // false. The client can tell the two apart only through has_trylock_success().
        if (a->modus())
            b->set_trylock_success(false);
        return grpc::Status::OK;
    }
    grpc::Status holeAuswertungsJahre(grpc::ServerContext*, const o2_zevav::MAuswertungsjahreAnfrage*,
                                      o2_zevav::MAuswertungsjahreAntwort* b) override
    {
        b->add_jahre(2023);
        b->add_jahre(2024);
        return grpc::Status::OK;
    }
};

TEST(Dienste, UxDienstSchreibberechtigung)
{
    Loopback<UxDienst> s;
    ASSERT_TRUE(s.laeuft());
    auto stub = o2_zevav::CUXZevavService::NewStub(s.fkanal);

    o2_zevav::MSchreibbNetzAnfrage a;
    a.set_modus(true);
    a.set_dbid(5);
    a.set_namelock("Müller");
    o2_zevav::MSchreibbNetzAntwort b;
    grpc::Status st = stub->schreibberechtigungNetz(kontext(kSession).get(), a, &b);
    ASSERT_TRUE(st.ok()) << st.error_message();
    EXPECT_TRUE(b.found());
    ASSERT_TRUE(b.has_trylock_success());
    EXPECT_FALSE(b.trylock_success());
    EXPECT_TRUE(b.lock());
    EXPECT_EQ(b.namelock(), "Müller");
    EXPECT_FALSE(b.has_errmsg());

    // an rpc that the service object does not override
    o2_zevav::MGibNetzAnfrage n;
    o2_zevav::MGibNetzAntwort m;
    st = stub->gibNetzID(kontext(kSession).get(), n, &m);
    EXPECT_EQ(st.error_code(), grpc::StatusCode::UNIMPLEMENTED);
    EXPECT_EQ(st.error_message(), "");
}

// The method path is the package, the service and the rpc name as declared;
// a path spelled otherwise reaches no method.
TEST(Dienste, MethodenpfadMitGrossemJ)
{
    Loopback<UxDienst> s;
    ASSERT_TRUE(s.laeuft());
    grpc::TemplatedGenericStub<o2_zevav::MAuswertungsjahreAnfrage, o2_zevav::MAuswertungsjahreAntwort> stub(
        s.fkanal);

    // The second path differs in one letter, j for J. The third takes its package from the name of
    // the header, but the service lives in package o2_zevav.
    const struct {
        const char* pfad;
        grpc::StatusCode code;
    } faelle[] = {
        {"/o2_zevav.CUXZevavService/holeAuswertungsJahre", grpc::StatusCode::OK},
        {"/o2_zevav.CUXZevavService/holeAuswertungsjahre", grpc::StatusCode::UNIMPLEMENTED},
        {"/o2_ux_zevav.CUXZevavService/holeAuswertungsJahre", grpc::StatusCode::UNIMPLEMENTED},
    };
    for (const auto& f : faelle) {
        o2_zevav::MAuswertungsjahreAnfrage a;
        o2_zevav::MAuswertungsjahreAntwort b;
        // UnaryCall returns at once and reports through the callback, so the promise turns it back
        // into a blocking call.
        std::promise<grpc::Status> fertig;
        // The context is held in a variable since the call still uses it after UnaryCall has
        // returned. get() below waits for the callback before the messages and the context leave
        // scope, and the deadline in the context makes sure that a callback comes.
        auto k = kontext(kSession);
        stub.UnaryCall(k.get(), f.pfad, grpc::StubOptions(), &a, &b,
                       [&fertig](grpc::Status st) { fertig.set_value(st); });
        grpc::Status st = fertig.get_future().get();
        EXPECT_EQ(st.error_code(), f.code) << f.pfad;
        if (f.code == grpc::StatusCode::OK) {
            ASSERT_EQ(b.jahre_size(), 2);
            EXPECT_EQ(b.jahre(1), 2024);
        }
    }
}

// Sends the request back inside the answer with a few fields changed, so one call checks a nested
// message in both directions. It accepts only a request with a session id, class_id 0 and netz as
// the chosen oneof member.
class AuswertungDienst final : public o2_zevav::ZevavAuswertungService::Service {
    grpc::Status erstelleAuswertung(grpc::ServerContext* k, const o2_zevav::MAuswertungAnfrage* a,
                                    o2_zevav::MAuswertungAntwort* b) override
    {
        if (session_von(k).empty() || a->class_id() != 0 || !a->has_netz())
            return grpc::Status(grpc::StatusCode::CANCELLED, "");
        *b->mutable_anfrage() = *a;
        b->mutable_anfrage()->clear_class_id();
        // netz is already the member held, so mutable_netz() edits it in place and u_plausi_start
        // stays 5001; touching another member of the oneof here would drop it.
        b->mutable_anfrage()->mutable_netz()->set_disqualtyp(8);
        b->mutable_anfrage()->mutable_basis()->set_b_fehler(true);
        return grpc::Status::OK;
    }
};

TEST(Dienste, AuswertungsdienstErstelleAuswertung)
{
    Loopback<AuswertungDienst> s;
    ASSERT_TRUE(s.laeuft());
    auto stub = o2_zevav::ZevavAuswertungService::NewStub(s.fkanal);

    o2_zevav::MAuswertungAnfrage a;
    a.mutable_basis()->set_aktuelle_auswertung(0);
    a.mutable_auswertung()->set_disqual_methode_in_ms(123);
    a.mutable_netz()->set_u_plausi_start(5001);
    auto* e = a.mutable_auswertung()->add_erg();
    e->mutable_schluessel()->set_seq(1);
    e->add_values(1.5);
    o2_zevav::MAuswertungAntwort b;
    grpc::Status st = stub->erstelleAuswertung(kontext(kSession).get(), a, &b);
    ASSERT_TRUE(st.ok()) << st.error_message();
    const auto& r = b.anfrage();
    EXPECT_EQ(r.speziell_case(), o2_zevav::MAuswertungAnfrage::kNetz);
    EXPECT_EQ(r.netz().u_plausi_start(), 5001u);
    EXPECT_EQ(r.netz().disqualtyp(), 8);
    EXPECT_TRUE(r.basis().b_fehler());
    EXPECT_EQ(r.auswertung().disqual_methode_in_ms(), 123);
    ASSERT_EQ(r.auswertung().erg_size(), 1);
    EXPECT_EQ(r.auswertung().erg(0).values(0), 1.5);

    // without a session the call is refused
    st = stub->erstelleAuswertung(kontext("").get(), a, &b);
    EXPECT_EQ(st.error_code(), grpc::StatusCode::CANCELLED);
}

// The answer of makeSession is left empty, so the handler stores what arrived in public members
// and the test reads them through s.fdienst. They have no lock: the blocking stub call returns
// after the handler is done, and the test makes one call.
class SessionDienst final : public o2_session::SessionService::Service {
public:
    std::string fsession, fanwender;
    // Start at 0, so the expected counts of 1 can come only from a handler that ran.
    int fsteuervars = 0, fsessionvars = 0;

private:
    grpc::Status makeSession(grpc::ServerContext* k, const o2_session::MMakeSessionAnfrage* a,
                             o2_session::MMakeSessionAntwort*) override
    {
        fsession = session_von(k);
        fanwender = a->anwender();
        fsteuervars = a->steuervars_size();
        fsessionvars = a->sessionvars_size();
        return grpc::Status::OK;
    }
};

TEST(Dienste, SessiondienstMakeSession)
{
    Loopback<SessionDienst> s;
    ASSERT_TRUE(s.laeuft());
    auto stub = o2_session::SessionService::NewStub(s.fkanal);

    o2_session::MMakeSessionAnfrage a;
    a.set_anwender("Jörg");
    a.set_user_id(4);
    a.set_hostname("leitstelle");
    auto* sv = a.add_steuervars();
    sv->set_schluessel("/Privat/Netzfilter/Netzfilter aktiv");
    sv->set_valid(true);
    sv->set_boolval(true);
    a.add_sessionvars()->set_schluessel("COVmisc/app_modus");
    o2_session::MMakeSessionAntwort b;
    grpc::Status st = stub->makeSession(kontext(kSession).get(), a, &b);
    ASSERT_TRUE(st.ok()) << st.error_message();
    EXPECT_EQ(s.fdienst.fsession, kSession);
    EXPECT_EQ(s.fdienst.fanwender, "Jörg");
    EXPECT_EQ(s.fdienst.fsteuervars, 1);
    EXPECT_EQ(s.fdienst.fsessionvars, 1);
}

// Expects the reverse of the session-bound handlers: a session id leads to refusal, so an OK in
// the test shows that kontext("") added no metadata.
class LoginDienst final : public o2_login::LoginService::Service {
    grpc::Status gibInit(grpc::ServerContext* k, const o2_login::MInitAnfrage* a, o2_login::MInitAnwort* b) override
    {
        // the lookups before the session carry no metadata
        if (!session_von(k).empty())
            return grpc::Status(grpc::StatusCode::CANCELLED, "");
        b->set_user(a->user());
        b->set_gruppenid(-1);
        b->set_acright(99999999);
        b->set_user_id(-1);
        return grpc::Status::OK;
    }
};

TEST(Dienste, LogindienstGibInitOhneSession)
{
    Loopback<LoginDienst> s;
    ASSERT_TRUE(s.laeuft());
    auto stub = o2_login::LoginService::NewStub(s.fkanal);

    o2_login::MInitAnfrage a;
    a.set_user("unbekannt");
    o2_login::MInitAnwort b;
    grpc::Status st = stub->gibInit(kontext("").get(), a, &b);
    ASSERT_TRUE(st.ok()) << st.error_message();
    EXPECT_EQ(b.user(), "unbekannt");
    EXPECT_EQ(b.gruppenid(), -1);
    EXPECT_EQ(b.acright(), 99999999);
    EXPECT_EQ(b.user_id(), -1);
    EXPECT_EQ(b.module_rights_size(), 0);
    EXPECT_FALSE(b.has_errmsg());
}

// Compares the client's value with a fixed 7 and sends its own variable back only when they
// differ, so the presence of steuervar in the answer is itself a signal. The test sends 5 and gets
// the same key with 7.
class SteuerVarDienst final : public o2_session::SteuerVarService::Service {
    grpc::Status checkSteuerVar(grpc::ServerContext*, const o2_session::MCheckSteuerVarAnfrage* a,
                                o2_session::MCheckSteuerVarAntwort* b) override
    {
        if (a->steuervar().value_case() == o2_session::MSteuerVariant::VALUE_NOT_SET)
            return grpc::Status(grpc::StatusCode::CANCELLED, "");
        const int sitzungswert = 7;
        // intval() gives 0 when the oneof holds another member, so such a value counts as
        // different from 7.
        b->set_ok(a->steuervar().intval() == sitzungswert);
        if (!b->ok()) {
            b->mutable_steuervar()->set_schluessel(a->steuervar().schluessel());
            b->mutable_steuervar()->set_valid(true);
            b->mutable_steuervar()->set_intval(sitzungswert);
        }
        return grpc::Status::OK;
    }
};

TEST(Dienste, SteuerVarDienstCheckSteuerVar)
{
    Loopback<SteuerVarDienst> s;
    ASSERT_TRUE(s.laeuft());
    auto stub = o2_session::SteuerVarService::NewStub(s.fkanal);

    o2_session::MCheckSteuerVarAnfrage a;
    a.mutable_steuervar()->set_schluessel("/Orvesta/Zahl");
    a.mutable_steuervar()->set_valid(true);
    a.mutable_steuervar()->set_intval(5);
    o2_session::MCheckSteuerVarAntwort b;
    grpc::Status st = stub->checkSteuerVar(kontext(kSession).get(), a, &b);
    ASSERT_TRUE(st.ok()) << st.error_message();
    EXPECT_FALSE(b.ok());
    ASSERT_TRUE(b.has_steuervar());
    EXPECT_EQ(b.steuervar().schluessel(), "/Orvesta/Zahl");
    EXPECT_TRUE(b.steuervar().valid());
    EXPECT_EQ(b.steuervar().intval(), 7);

    // updateSteuerVar takes the bare variant; this service object leaves it to the base
    o2_session::MUpdateSteuerVarAntwort u;
    st = stub->updateSteuerVar(kontext(kSession).get(), a.steuervar(), &u);
    EXPECT_EQ(st.error_code(), grpc::StatusCode::UNIMPLEMENTED);
}

class SessionVarDienst final : public o2_session::SessionVarService::Service {
public:
    // A copy, because the request belongs to the call and is gone once the handler has returned;
    // the test reads it later.
    o2_session::MSessionVariant fempfangen;
    std::string fsession;

private:
    grpc::Status updateSessionVar(grpc::ServerContext* k, const o2_session::MUpdateSessionVarAnfrage* a,
                                  o2_session::MUpdateSessionVarAntwort*) override
    {
        fsession = session_von(k);
        fempfangen = a->sessvar();
        return grpc::Status::OK;
    }
};

TEST(Dienste, SessionVarDienstUpdateSessionVar)
{
    Loopback<SessionVarDienst> s;
    ASSERT_TRUE(s.laeuft());
    auto stub = o2_session::SessionVarService::NewStub(s.fkanal);

    o2_session::MUpdateSessionVarAnfrage a;
    a.mutable_sessvar()->set_schluessel("CUserMan/meine_gruppenid");
    a.mutable_sessvar()->set_valid(true);
    a.mutable_sessvar()->set_uintval(3);
    o2_session::MUpdateSessionVarAntwort b;
    grpc::Status st = stub->updateSessionVar(kontext(kSession).get(), a, &b);
    ASSERT_TRUE(st.ok()) << st.error_message();
    EXPECT_EQ(s.fdienst.fsession, kSession);
    EXPECT_EQ(s.fdienst.fempfangen.schluessel(), "CUserMan/meine_gruppenid");
    EXPECT_EQ(s.fdienst.fempfangen.value_case(), o2_session::MSessionVariant::kUintval);
    EXPECT_EQ(s.fdienst.fempfangen.uintval(), 3u);
}

}  // namespace
