// Control and session variables of a session: update, check, and the
// changes a login reply carries.

#include "tests/O2_server_Zevav/server_testhilfen.h"

#include "foundation/steuer/cvariablesteuer.h"

#include "o2_session_upd.pb.h"

using namespace orvesta::test;

namespace {

// Sends changes and comparisons of control and session variables to the server for one session
// that SetUp makes, then looks at the values the pump holds for it. The two kinds follow different
// rules: a control variable must already exist in the session, while a session variable may be
// created by the client unless its key belongs to the server. The last test bypasses the client
// and has the pump's session write its marked changes into a message, as a login reply carries
// them.
class Variablen : public CServerTest {
protected:
    void SetUp() override
    {
        CServerTest::SetUp();
        o2_session::MMakeSessionAnfrage anfrage;
        auto* v = anfrage.add_steuervars();
        v->set_schluessel("/Test/Srv/Zahl");
        v->set_intval(3);
        auto* s = anfrage.add_sessionvars();
        s->set_schluessel("Test/farbe");
        s->set_strval("blau");
        fid = erzeuge_session_id().toStdString();
        // A fatal failure here keeps the test body from running, and the body relies on this
        // session through s().
        ASSERT_TRUE(mache_session(fid, "anna", "x", anfrage).ok());
    }
    grpc::Status steuer(const o2_session::MSteuerVariant& var)
    {
        grpc::ClientContext k;
        fuelle(k, &fid);
        o2_session::MUpdateSteuerVarAntwort a;
        // The variable itself is the request here, while session variables are wrapped in a
        // request message of their own.
        return fsteuer->updateSteuerVar(&k, var, &a);
    }
    grpc::Status sessionvar(const o2_session::MSessionVariant& var)
    {
        grpc::ClientContext k;
        fuelle(k, &fid);
        o2_session::MUpdateSessionVarAnfrage anfrage;
        *anfrage.mutable_sessvar() = var;
        o2_session::MUpdateSessionVarAntwort a;
        return fsessionvar->updateSessionVar(&k, anfrage, &a);
    }
    // Works for both message types, since they share the names of their setters. The type has to
    // be given explicitly because no argument reveals it.
    template <class M>
    static M var(const char* schluessel, int wert, bool valid = true)
    {
        M m;
        m.set_schluessel(schluessel);
        m.set_valid(valid);
        m.set_intval(wert);
        return m;
    }
    // Dereferences the found session unchecked, so it may be used only while the session lives.
    CSessionDaten& s() { return *session(fid); }
    std::string fid;
};

TEST_F(Variablen, SteuervariableNurMitBekanntemSchluessel)
{
    // The key is known because SetUp sent it with the value 3, which is now replaced by 9.
    EXPECT_TRUE(steuer(var<o2_session::MSteuerVariant>("/Test/Srv/Zahl", 9)).ok());
    EXPECT_EQ(s().fsteuervars.value("/Test/Srv/Zahl"), QVariant(9));

    CAusgabeRekorder ausgabe;
    EXPECT_EQ(steuer(var<o2_session::MSteuerVariant>("/Test/Srv/Neu", 1)).error_code(),
              grpc::StatusCode::CANCELLED);
    EXPECT_NE(ausgabe.text().find("Steuer Schlüssel '/Test/Srv/Neu' nicht gefunden"), std::string::npos)
        << ausgabe.text();
    // A refused update must not leave an entry for the unknown key behind.
    EXPECT_FALSE(s().fsteuervars.contains("/Test/Srv/Neu"));
    // Without a value field the value becomes empty.
    o2_session::MSteuerVariant ohne;
    ohne.set_schluessel("/Test/Srv/Zahl");
    EXPECT_TRUE(steuer(ohne).ok());
    // The key stays known, so the client can set the value again later.
    EXPECT_FALSE(s().fsteuervars.value("/Test/Srv/Zahl").isValid());
}

TEST_F(Variablen, SessionvariableNeuErsetztUndUnlesbar)
{
    // Unlike a control variable, a session variable unknown so far is created by the update.
    EXPECT_TRUE(sessionvar(var<o2_session::MSessionVariant>("Test/neu", 1)).ok());
    EXPECT_EQ(s().gib_sessionvar("Test/neu"), QVariant(1));
    EXPECT_TRUE(sessionvar(var<o2_session::MSessionVariant>("Test/neu", 2)).ok());
    EXPECT_EQ(s().gib_sessionvar("Test/neu"), QVariant(2));
    // valid is not consulted, only the value field.
    EXPECT_TRUE(sessionvar(var<o2_session::MSessionVariant>("Test/neu", 5, false)).ok());
    EXPECT_EQ(s().gib_sessionvar("Test/neu"), QVariant(5));

    o2_session::MSessionVariant leer;
    leer.set_schluessel("Test/leer");
    leer.set_valid(false);
    // A missing value is refused here, whereas for a control variable it empties the value.
    EXPECT_EQ(sessionvar(leer).error_code(), grpc::StatusCode::CANCELLED);
    EXPECT_FALSE(s().kennt_sessionvar("Test/leer"));
}

TEST_F(Variablen, ServereigeneSessionwerteNichtVomClient)
{
    // The server's own code may set this key. It starts as false, so a client's true getting
    // through would be seen.
    s().setze_sessionvar("CUserMan/b_admin", false);
    for (const char* schluessel : {"CUserMan/b_admin", "CUserMan/my_right", "CAclUser/meine_user_id",
                                   "COVmisc/orvesta_admin"}) {
        o2_session::MSessionVariant v;
        v.set_schluessel(schluessel);
        v.set_valid(true);
        v.set_boolval(true);
        EXPECT_EQ(sessionvar(v).error_code(), grpc::StatusCode::CANCELLED) << schluessel;
    }
    // Both outcomes matter: an existing value is not changed, and keys that were absent are not
    // created by the refused calls.
    EXPECT_EQ(s().gib_sessionvar("CUserMan/b_admin"), QVariant(false));
    EXPECT_FALSE(s().kennt_sessionvar("CUserMan/my_right"));
    EXPECT_FALSE(s().kennt_sessionvar("CAclUser/meine_user_id"));
}

TEST_F(Variablen, PruefenGleichUndUngleich)
{
    // Covers an equal value, a different value and a key the session does not have; the last is
    // answered like a difference.
    struct SFall {
        const char* schluessel;
        const char* wert;
        bool gleich;
    } faelle[] = {{"Test/farbe", "blau", true}, {"Test/farbe", "rot", false}, {"Test/unbekannt", "blau", false}};
    for (const SFall& f : faelle) {
        grpc::ClientContext k;
        fuelle(k, &fid);
        o2_session::MCheckSessionVarAnfrage anfrage;
        anfrage.mutable_sessvar()->set_schluessel(f.schluessel);
        anfrage.mutable_sessvar()->set_strval(f.wert);
        o2_session::MCheckSessionVarAntwort a;
        const grpc::Status st = fsessionvar->checkSessionVar(&k, anfrage, &a);
        EXPECT_EQ(st.ok(), f.gleich) << f.schluessel << " " << f.wert;
        EXPECT_EQ(a.ok(), f.gleich);
    }
    // SetUp stored 3, so 3 matches and 4 does not.
    for (const int wert : {3, 4}) {
        grpc::ClientContext k;
        fuelle(k, &fid);
        o2_session::MCheckSteuerVarAnfrage anfrage;
        *anfrage.mutable_steuervar() = var<o2_session::MSteuerVariant>("/Test/Srv/Zahl", wert);
        o2_session::MCheckSteuerVarAntwort a;
        EXPECT_EQ(fsteuer->checkSteuerVar(&k, anfrage, &a).ok(), wert == 3);
    }
    // The server's value of a difference, as the operation answers it.
    fpumpe->fsession_id = fid;
    // A gRPC call that ends with an error status brings its client no reply message, so the pump
    // is asked directly to see what it filled in.
    o2_session::MCheckSessionVarAnfrage anfrage;
    anfrage.mutable_sessvar()->set_schluessel("Test/farbe");
    anfrage.mutable_sessvar()->set_strval("rot");
    o2_session::MCheckSessionVarAntwort a;
    EXPECT_FALSE(fpumpe->checkSessionVar(anfrage, a));
    EXPECT_FALSE(a.ok());
    EXPECT_EQ(a.sessvar().schluessel(), "Test/farbe");
    // The reply carries the stored blau and not the rot that was sent, so the asking side can take
    // over the server's value.
    EXPECT_EQ(a.sessvar().strval(), "blau");
}

TEST_F(Variablen, AenderungenFuerDieLoginAntwort)
{
    // Static, so a repeated run within one process does not create the variables a second time.
    static auto* geteilt = new CVariableSteuer<int>("/Test/Srv/Geteilt", 0, "", "");
    // Differs from the one before in its scope LOCAL_ONLY, which keeps it out of the reply
    // although it is marked as changed.
    static auto* lokal = new CVariableSteuer<int>("/Test/Srv/Lokal", 0, static_cast<int>(LOCAL_ONLY), "");
    (void)geteilt;
    (void)lokal;
    // A reference into the pump's session, still used after the last call, so the session must not
    // end during this test.
    CSessionDaten& d = s();
    d.setze_steuervar("/Test/Srv/Geteilt", 7);
    d.setze_steuervar("/Test/Srv/Lokal", 8);
    // Three keys are marked but one is passed on: Lokal has the wrong scope, and for Zahl no
    // CVariableSteuer is created here.
    for (const char* k : {"/Test/Srv/Geteilt", "/Test/Srv/Lokal", "/Test/Srv/Zahl"}) d.markiere_steuervar_geaendert(k);
    d.setze_sessionvar("CUserMan/b_read", true);
    d.markiere_sessionvar_geaendert("CUserMan/b_read");
    // Marked as changed without having a value. It still goes into the message, as an entry that
    // is not valid.
    d.markiere_sessionvar_geaendert("Test/weg");
    fpumpe->fsession_id = fid;
    o2_session::MSessionChanged aenderungen;
    // Takes the session from the pump's fsession_id, which therefore has to be set first.
    schreibe_session_aenderungen(fpumpe.get(), aenderungen);
    // Only registered variables of the shared scope.
    ASSERT_EQ(aenderungen.steuervars_size(), 1);
    EXPECT_EQ(aenderungen.steuervars(0).schluessel(), "/Test/Srv/Geteilt");
    EXPECT_EQ(aenderungen.steuervars(0).intval(), 7);
    ASSERT_EQ(aenderungen.sessionvars_size(), 2);
    EXPECT_EQ(aenderungen.sessionvars(0).schluessel(), "CUserMan/b_read");
    EXPECT_TRUE(aenderungen.sessionvars(0).boolval());
    EXPECT_FALSE(aenderungen.sessionvars(1).valid());
    // The next check of the session empties the change sets.
    EXPECT_TRUE(frage_lesen(&fid).ok());
    EXPECT_TRUE(d.fgeaenderte_steuervars.empty());
    EXPECT_TRUE(d.fgeaenderte_sessionvars.empty());
}

}  // namespace
