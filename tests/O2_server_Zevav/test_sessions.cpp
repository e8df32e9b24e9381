// Sessions of the server without user administration: make, log in and
// off, idle expiry, values a client may not push, the session dump.

#include "tests/O2_server_Zevav/server_testhilfen.h"
#include "tests/users/db/bv_logsammler.h"

#include <thread>

using namespace orvesta::test;

namespace {

// Runs session calls through gRPC client stubs against a server in the same process and compares
// each reply with the sessions the data pump holds. A session is made first, may then log in and
// is ended by logoff, idle time or shutdown; after that its id is unknown until it is made again.
// The helpers here each make one call and name the session in the call's metadata, not in the
// request. The tests also read and change the pump's session map, idle limit and times of last use
// directly, which saves them from waiting for real time to pass.
class Sessions : public CServerTest {
protected:
    grpc::Status login(const std::string& id, int user_id, o2_login::MLoginAntwort& a,
                       const std::multimap<std::string, std::string>& weitere = {})
    {
        // gRPC allows a ClientContext for one call only, so each helper builds its own and never
        // keeps it.
        grpc::ClientContext k;
        fuelle(k, &id, weitere);
        o2_login::MLoginAnfrage anfrage;
        anfrage.set_user_id(user_id);
        // Differs from the pc-1 that a session made by mache_session carries, so a test can tell
        // that login has replaced the host.
        anfrage.set_hostname("pc-2");
        return flogin->login(&k, anfrage, &a);
    }
    grpc::Status logoff(const std::string& id, int user_id)
    {
        grpc::ClientContext k;
        fuelle(k, &id);
        o2_login::MLogoffAnfrage anfrage;
        anfrage.set_user_id(user_id);
        o2_login::MLogoffAntwort a;
        return flogin->logoff(&k, anfrage, &a);
    }
    grpc::Status hole_dump(const std::string& id, o2_session::MFetchAllSessRep& a)
    {
        // The request stays empty: the id in the metadata alone tells the server who asks, and
        // with it whether the dump is given out.
        grpc::ClientContext k;
        fuelle(k, &id);
        return fsession->debugFetchAllSessionData(&k, o2_session::MFetchAllSessReq(), &a);
    }
};

TEST_F(Sessions, NeueSessionNurMitFreierZufallskennung)
{
    o2_session::MMakeSessionAnfrage anfrage;
    auto* var = anfrage.add_sessionvars();
    var->set_schluessel("Test/farbe");
    var->set_valid(true);
    var->set_strval("blau");
    const std::string id = erzeuge_session_id().toStdString();
    // ASSERT rather than EXPECT, because the following lines dereference session(id), which is
    // null when there is no such session.
    ASSERT_TRUE(mache_session(id, "anna", "x", anfrage).ok());
    ASSERT_NE(session(id), nullptr);
    EXPECT_EQ(session(id)->fanwender, QStringLiteral("anna"));
    EXPECT_EQ(session(id)->fhost, QStringLiteral("pc-1"));

    // The id in use: refused, the first session keeps its values.
    o2_session::MMakeSessionAnfrage zweite;
    auto* andere = zweite.add_sessionvars();
    andere->set_schluessel("Test/farbe");
    andere->set_strval("rot");
    // The refused call brings another user and another value for the same key, so a partial
    // takeover would show in either of the two checks that follow.
    EXPECT_EQ(mache_session(id, "bernd", "x", zweite).error_code(), grpc::StatusCode::CANCELLED);
    EXPECT_EQ(session(id)->fanwender, QStringLiteral("anna"));
    EXPECT_EQ(session(id)->gib_sessionvar("Test/farbe"), QVariant(QStringLiteral("blau")));

    // Only a fresh random id of 32 hexadecimal digits.
    for (const std::string& falsch : {std::string("1"), std::string("test"), id.substr(0, 31),
                                      std::string(32, 'g'), std::string("0f2c2d5e-1b7a-4c7e-9c1e-6b9a3f1d2e4a")}) {
        // Among the refused ids are one with 31 digits, one of the right length with a letter
        // outside the hexadecimal range and a hyphenated one of 36 characters. No session may
        // remain under any of them.
        EXPECT_EQ(mache_session(falsch, "anna", "x").error_code(), grpc::StatusCode::CANCELLED) << falsch;
        EXPECT_EQ(session(falsch), nullptr) << falsch;
    }
    // After one accepted and six refused calls (the id in use and five malformed ones) the map
    // holds just the first session.
    EXPECT_EQ(fpumpe->fsessions.size(), 1u);
}

TEST_F(Sessions, ServereigeneWerteNimmtMakeSessionNichtVomClient)
{
    o2_session::MMakeSessionAnfrage anfrage;
    // The request claims user 1; the last check of this test expects -1 in the session all the
    // same.
    anfrage.set_user_id(1);
    const auto setze = [&](const char* schluessel, bool wert) {
        auto* v = anfrage.add_sessionvars();
        v->set_schluessel(schluessel);
        v->set_valid(true);
        v->set_boolval(wert);
    };
    // Four keys that belong to the server and one ordinary key go into the same request. The call
    // still succeeds: protected keys are left out one by one and do not make the whole request
    // fail.
    setze("CUserMan/b_admin", true);
    setze("CUserMan/b_write", true);
    setze("CAclUser/meine_user_id", true);
    setze("COVmisc/orvesta_admin", true);
    setze("Test/eigen", true);
    // The control variables are a second way in for the same keys, here once with and once without
    // a leading slash.
    for (const char* geschuetzt : {"CUserMan/b_admin", "/CUserMan/my_right"}) {
        auto* v = anfrage.add_steuervars();
        v->set_schluessel(geschuetzt);
        v->set_boolval(true);
    }
    auto* steuer = anfrage.add_steuervars();
    steuer->set_schluessel("Test/leer");  // no value: kept as an empty value
    // The same key is sent twice, first with 1 and then with 2. The later entry wins, so the
    // session ends up with one entry of value 2.
    auto* doppelt = anfrage.add_steuervars();
    doppelt->set_schluessel("Test/zahl");
    doppelt->set_intval(1);
    auto* spaeter = anfrage.add_steuervars();
    spaeter->set_schluessel("Test/zahl");
    spaeter->set_intval(2);
    const std::string id = erzeuge_session_id().toStdString();
    ASSERT_TRUE(mache_session(id, "anna", "x", anfrage).ok());
    const CSessionDaten* s = session(id);
    ASSERT_NE(s, nullptr);
    for (const char* geschuetzt : {"CUserMan/b_admin", "CUserMan/b_write", "CAclUser/meine_user_id",
                                   "COVmisc/orvesta_admin"})
        EXPECT_FALSE(s->kennt_sessionvar(geschuetzt)) << geschuetzt;
    EXPECT_EQ(s->gib_sessionvar("Test/eigen"), QVariant(true));
    // Five control variables were sent: two protected ones are dropped and the two entries for
    // Test/zahl become one, which leaves Test/leer and Test/zahl.
    EXPECT_EQ(s->fsteuervars.size(), 2);
    // Asked separately from the value, because value() of a missing key gives an invalid QVariant
    // too and could not tell an empty entry from none.
    EXPECT_TRUE(s->fsteuervars.contains("Test/leer"));
    EXPECT_FALSE(s->fsteuervars.value("Test/leer").isValid());
    EXPECT_EQ(s->fsteuervars.value("Test/zahl"), QVariant(2));
    // The user id is the server's, not the request's.
    EXPECT_EQ(s->fanwender_id, -1);
}

TEST_F(Sessions, LoginLogoffUndDanachUnbekannt)
{
    const std::string id = neue_session();
    ASSERT_FALSE(id.empty());
    o2_login::MLoginAntwort a;
    // Without user administration the session's user id is -1, and login and logoff send that same
    // number.
    ASSERT_TRUE(login(id, -1, a).ok());
    EXPECT_TRUE(a.login_ok());
    EXPECT_EQ(session(id)->fhost, QStringLiteral("pc-2"));

    ASSERT_TRUE(logoff(id, -1).ok());
    EXPECT_EQ(session(id), nullptr);
    // Logoff also undoes the server's choice of a current session, not just the entry in the map.
    EXPECT_FALSE(CSessionVars::gib_instanz().gib_session_gewaehlt());
    EXPECT_EQ(frage_lesen(&id).error_code(), grpc::StatusCode::CANCELLED);
    // Login does not bring an ended session back; only makeSession can put the id into use again.
    EXPECT_EQ(login(id, -1, a).error_code(), grpc::StatusCode::CANCELLED);
    // The same id may start afresh, empty.
    ASSERT_TRUE(mache_session(id, "anna", "x").ok());
    // Nothing of the earlier session may come back with its id, so the new one starts without
    // session variables.
    EXPECT_TRUE(session(id)->fsessionvars.isEmpty());
    EXPECT_TRUE(frage_lesen(&id).ok());
}

TEST_F(Sessions, SessionkopfGehtInsProtokollNichtAufDieKonsole)
{
    // Both recorders exist before the first call, since the dump written by makeSession is one of
    // the three counted below.
    CBVLogSammler protokoll;
    CAusgabeRekorder ausgabe;
    const std::string id = neue_session();
    ASSERT_FALSE(id.empty());
    o2_login::MLoginAntwort a;
    ASSERT_TRUE(login(id, -1, a).ok());
    ASSERT_TRUE(logoff(id, -1).ok());
    EXPECT_EQ(ausgabe.text().find("Anwender:"), std::string::npos) << ausgabe.text();
    EXPECT_EQ(ausgabe.text().find("Anzahl steuervars"), std::string::npos) << ausgabe.text();
    // makeSession, login and logoff: one dump each, at debug level.
    const QStringList kopf = protokoll.zeilen(700).filter(QStringLiteral("Anwender: anna\nUser id: -1\nHost: "));
    // The filter keeps entries that contain the whole header start, line breaks included, so each
    // dump has to arrive as one log entry and not line by line.
    ASSERT_EQ(kopf.size(), 3) << protokoll.alles().toStdString();
    // Entry 1 is the dump of the login. It already shows pc-2, so it is written after the host
    // from the request has been stored.
    EXPECT_TRUE(kopf.at(1).startsWith(QStringLiteral("Anwender: anna\nUser id: -1\nHost: pc-2\nAnzahl steuervars: ")))
        << kopf.at(1).toStdString();
    EXPECT_TRUE(kopf.at(1).contains(QStringLiteral("\nAnzahl sessionvars: "))) << kopf.at(1).toStdString();
}

TEST_F(Sessions, LoginDruecktMetadatenOhneKennwortUndSessionId)
{
    const std::string id = neue_session();
    ASSERT_FALSE(id.empty());
    o2_login::MLoginAntwort a;
    // Started after the session was made, so that the text holds only what login and later calls
    // print.
    CAusgabeRekorder ausgabe;
    // One extra entry is secret and one harmless: the first must be masked, the second printed in
    // full. This shows that masking depends on the key and does not blank everything.
    ASSERT_TRUE(login(id, -1, a, {{"kennwort-bin", "geheim!"}, {"x-info", "sichtbar"}}).ok());
    const std::string text = ausgabe.text();
    EXPECT_NE(text.find("--- metadata begin ------------------"), std::string::npos) << text;
    EXPECT_NE(text.find("Header key: x-info, value: sichtbar"), std::string::npos) << text;
    // The key of a masked entry stays readable; only its value is replaced by the placeholder.
    EXPECT_NE(text.find("Header key: kennwort-bin, value: ...na-no...na-no...na-no..."), std::string::npos) << text;
    EXPECT_NE(text.find("--- metadata end --------------------"), std::string::npos) << text;
    // Searches for the beginning of the password without its last character, so a shortened print
    // would be found as well.
    EXPECT_EQ(text.find("geheim"), std::string::npos) << text;
    EXPECT_EQ(text.find("67656865696d"), std::string::npos) << text;  // nor as hex
    // The session id travels in the metadata like the other entries, so printing them unmasked
    // would show it.
    EXPECT_EQ(text.find(id), std::string::npos) << text;
}

TEST_F(Sessions, LeerlaufBeendetSessions)
{
    // The limit is in seconds, while the times of last use changed below count milliseconds.
    fpumpe->fleerlauf_sekunden = 60;
    const std::string alt = neue_session("alt");
    const std::string frisch = neue_session("frisch");
    ASSERT_FALSE(alt.empty());
    ASSERT_FALSE(frisch.empty());
    // Moves the last use back instead of sleeping: 61 s idle is over the limit of 60, and 59 s for
    // the other session is still under it.
    fpumpe->fletzte_nutzung[alt] -= 61 * 1000;
    fpumpe->fletzte_nutzung[frisch] -= 59 * 1000;
    EXPECT_TRUE(frage_lesen(&frisch).ok());
    // The idle one went with the other's call, not only with its own.
    EXPECT_EQ(session(alt), nullptr);
    EXPECT_EQ(frage_lesen(&alt).error_code(), grpc::StatusCode::CANCELLED);
    // A call counts as use.
    fpumpe->fletzte_nutzung[frisch] -= 59 * 1000;
    // Had the earlier successful call not renewed the time, the two shifts would add up to 118 s
    // and this call would be refused.
    EXPECT_TRUE(frage_lesen(&frisch).ok());
    EXPECT_TRUE(frage_lesen(&frisch).ok());

    // 0: no expiry.
    fpumpe->fleerlauf_sekunden = 0;
    // A billion milliseconds is more than eleven days, far beyond the limit used before, yet the
    // session stays.
    fpumpe->fletzte_nutzung[frisch] -= 1000LL * 1000 * 1000;
    EXPECT_TRUE(frage_lesen(&frisch).ok());
}

TEST_F(Sessions, AlleSessionsEndenBeimHerunterfahren)
{
    const std::string a = neue_session("a");
    const std::string b = neue_session("b");
    ASSERT_EQ(fpumpe->fsessions.size(), 2u);
    // The server keeps running here, so calls with the old ids still reach it and are answered
    // with CANCELLED.
    fpumpe->beende_alle_sessions();
    EXPECT_TRUE(fpumpe->fsessions.empty());
    EXPECT_EQ(frage_lesen(&a).error_code(), grpc::StatusCode::CANCELLED);
    EXPECT_EQ(frage_lesen(&b).error_code(), grpc::StatusCode::CANCELLED);

    // The server's shutdown does it after the last call.
    const std::string c = neue_session("c");
    // Makes sure there is a session to end; otherwise the empty map after the shutdown would prove
    // nothing.
    ASSERT_EQ(fpumpe->fsessions.size(), 1u);
    fserver->shutdown();
    EXPECT_TRUE(fpumpe->fsessions.empty());
    // UNAVAILABLE, not CANCELLED: the call no longer reaches a server that could look up the id.
    EXPECT_EQ(frage_lesen(&c).error_code(), grpc::StatusCode::UNAVAILABLE);
    fserver->warte();  // returns at once
}

TEST_F(Sessions, DumpNurFuerDieTestsessionOhneKennungen)
{
    const std::string test_id = "7b0c6e0e-8f1d-4c51-9a5e-2f3c4d5e6f70";
    CDataPump::setze_testsession_id(test_id);
    fpumpe->lege_testsession_an();
    // Adds the test session by hand if the call before has not made one, so the test does not
    // depend on whether it does. The map key and fsession_id must name the same id.
    if (session(test_id) == nullptr) {
        CSessionDaten t(QStringLiteral("test_client"));
        t.fsession_id = QString::fromStdString(test_id);
        fpumpe->fsessions.emplace(test_id, t);
    }
    o2_session::MMakeSessionAnfrage anfrage;
    auto* v = anfrage.add_steuervars();
    v->set_schluessel("Test/steuer");
    v->set_intval(4);
    const std::string bleibt = erzeuge_session_id().toStdString();
    ASSERT_TRUE(mache_session(bleibt, "bleibt", "x", anfrage).ok());
    const std::string geht = neue_session("geht");
    ASSERT_TRUE(logoff(geht, -1).ok());
    // An id made again after its logoff counts once.
    const std::string wieder = neue_session("wieder");
    ASSERT_TRUE(logoff(wieder, -1).ok());
    ASSERT_TRUE(mache_session(wieder, "wieder", "x").ok());

    o2_session::MFetchAllSessRep a;
    // An ordinary live session is refused; only the id set as test session gets the dump.
    EXPECT_EQ(hole_dump(bleibt, a).error_code(), grpc::StatusCode::CANCELLED);
    ASSERT_TRUE(hole_dump(test_id, a).ok());
    // Four sessions were made and two logged off, which leaves bleibt and the second wieder. The
    // test session that asks is not counted.
    EXPECT_EQ(a.noofsess(), 2);
    const QString text = QString::fromStdString(a.allsessdta());
    // The heading of each block carries a running number and the placeholder where the session id
    // would stand.
    EXPECT_TRUE(text.startsWith("================= #1 ...na-no...na-no...na-no... ====")) << text.toStdString();
    EXPECT_TRUE(text.contains("User      : bleibt\n"));
    EXPECT_TRUE(text.contains("--- Steuervars --------------\nTest/steuer := 4\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("================= Ende #1 ====="));
    EXPECT_TRUE(text.contains("================= #2 ...na-no...na-no...na-no... ====")) << text.toStdString();
    EXPECT_TRUE(text.contains("User      : wieder\n"));
    EXPECT_FALSE(text.contains("#3"));
    EXPECT_FALSE(text.contains(QString::fromStdString(bleibt)));
    EXPECT_FALSE(text.contains("geht"));
}

}  // namespace
