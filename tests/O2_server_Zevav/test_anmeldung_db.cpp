// Logins at the server on a user-management database (SQLite and MariaDB):
// the password checked at makeSession, the rights a login returns, the
// rights questions answered for the calling session's own group.

#include "tests/O2_server_Zevav/server_testhilfen.h"
#include "tests/users/db/bv_logsammler.h"
#include "tests/users/db/bv_testdatenbank.h"

#include "foundation/db/cqkrypt.h"
#include "o2_session_upd.pb.h"
#include "users/anmeldung/cuserman.h"
#include "users/rechte/caclright.h"

#include <QSqlQuery>

#include <tuple>

using namespace orvesta::test;

namespace {

// One row of the user table. kennwort is plain text here; lege_an() stores its hash.
struct SNutzer {
    int id;
    const char* name;
    const char* recht;
    int gruppe;
    const char* kennwort;
};

class AnmeldungDb : public CServerTest, public ::testing::WithParamInterface<CBVTestDatenbank::EArt> {
protected:
    void SetUp() override
    {
        if (GetParam() == CBVTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        // The base switches user management off and starts the server, so switching it on has to
        // follow this call.
        CServerTest::SetUp();
        // A failed ASSERT inside the base only returns from there; without this check the set-up
        // would go on without a server.
        if (HasFatalFailure()) return;
        setze_mit_benutzerverwaltung(true);
        fdb = std::make_unique<CBVTestDatenbank>(GetParam(), true);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        // meier and anna share group 7 but have different rights of their own, and bernd is alone
        // in group 8. That lets the tests tell a user's right from a group's.
        for (const SNutzer& n : {SNutzer{1, "meier", "W", 7, "geheim"}, SNutzer{2, "anna", "R", 7, "a1"},
                                 SNutzer{3, "bernd", "R", 8, "b1"}})
            lege_an(n);
        CAclRight::leere_liste();
        // The rights rows as the administration writes them: the server
        // reads the table at every question.
        for (const auto& [id, gruppe, kennung] :
             {std::tuple<int, int, const char*>{1, 7, "W"}, {2, 8, "R"}})
            ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6) VALUES (?,?,?,?,?)")
                                     .arg(fdb->bv()->gib_tabellenname(e_t_access),
                                          fdb->bv()->gib_spaltenname(e_t_access, e_ac_r_id),
                                          fdb->bv()->gib_spaltenname(e_t_access, e_ac_g_ggid),
                                          fdb->bv()->gib_spaltenname(e_t_access, e_ac_g_netid),
                                          fdb->bv()->gib_spaltenname(e_t_access, e_ac_e_typ),
                                          fdb->bv()->gib_spaltenname(e_t_access, e_ac_s_rigth)),
                                 {id, gruppe, 5, 0, QString::fromLatin1(kennung)}));
    }
    void TearDown() override
    {
        CAclRight::leere_liste();
        // The server stops before CUserMan forgets the database and fdb is destroyed, so no call
        // can still be using it. The base's later reset of the empty pointer does nothing.
        fserver.reset();
        CUserMan::vergiss_bv_datenbank();
        fdb.reset();
        setze_mit_benutzerverwaltung(false);
        CServerTest::TearDown();
    }
    QString tabelle() const { return fdb->bv()->gib_tabellenname(e_t_user); }
    QString spalte(unsigned s) const { return fdb->bv()->gib_spaltenname(e_t_user, s); }
    // The password goes through erzeuge_kennwort_hash(), so a test logs in with the plain text
    // from SNutzer. As the ASSERT leaves only this function, SetUp() carries on after a failed
    // insert.
    void lege_an(const SNutzer& n)
    {
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO %1 (%2,%3,%4,%5,%6,%7) VALUES (?,?,?,?,?,?)")
                                 .arg(tabelle(), spalte(e_us_r_id), spalte(e_us_s_username), spalte(e_us_s_right),
                                      spalte(e_us_g_ggid), spalte(e_us_s_kennwort), spalte(e_us_b_zevav)),
                             {n.id, n.name, n.recht, n.gruppe,
                              QString(erzeuge_kennwort_hash(CQString(n.kennwort))), QStringLiteral("1")}));
    }
    // makeSession as the client sends it (with the electricity module).
    std::string anmelden(const char* name, const char* kennwort, int user_id = 99)
    {
        o2_session::MMakeSessionAnfrage anfrage;
        // The default 99 is the id of none of the three users, so a session that shows a real id
        // cannot have taken it from the request.
        anfrage.set_user_id(user_id);
        auto* modus = anfrage.add_sessionvars();
        modus->set_schluessel("COVmisc/app_modus");
        modus->set_valid(true);
        modus->set_uintval(0);
        const std::string id = erzeuge_session_id().toStdString();
        return mache_session(id, name, kennwort, anfrage).ok() ? id : std::string();
    }
    grpc::Status login(const std::string& id, int user_id, o2_login::MLoginAntwort& a)
    {
        grpc::ClientContext k;
        fuelle(k, &id);
        o2_login::MLoginAnfrage anfrage;
        anfrage.set_user_id(user_id);
        // Differs from the "pc-1" that mache_session() sends, so a test can see that login()
        // replaced the session's host.
        anfrage.set_hostname("pc-9");
        return flogin->login(&k, anfrage, &a);
    }
    template <class Methode>
    bool darf(const std::string& id, Methode methode, uint32_t netz)
    {
        grpc::ClientContext k;
        fuelle(k, &id);
        o2_session::MDarfAnfrage anfrage;
        anfrage.set_netz_id(netz);
        o2_session::MDarfAntwort a;
        // methode selects one of the stub's rights questions, which share request and answer
        // types. A failed call is recorded as a test failure and the function still returns, with
        // ret at its default false.
        EXPECT_TRUE(((*fsession).*methode)(&k, anfrage, &a).ok());
        return a.ret();
    }

    CBoxSchliesser fboxen;
    std::unique_ptr<CBVTestDatenbank> fdb;
};

// One valid pair against wrong case, an empty password, an unknown name and a password that
// belongs to another user.
TEST_P(AnmeldungDb, SessionNurMitRichtigemKennwort)
{
    struct SFall {
        const char* name;
        const char* kennwort;
        bool ok;
    } faelle[] = {{"meier", "geheim", true}, {"meier", "Geheim", false}, {"meier", "", false},
                  {"niemand", "geheim", false}, {"anna", "geheim", false}};
    for (const SFall& f : faelle) {
        const std::string id = anmelden(f.name, f.kennwort);
        EXPECT_EQ(!id.empty(), f.ok) << f.name << " / " << f.kennwort;
        if (!f.ok) continue;
        // Who the session is comes from the table, not from the request.
        const CSessionDaten* s = session(id);
        ASSERT_NE(s, nullptr);
        // The request named 99; the row of meier says 1.
        EXPECT_EQ(s->fanwender_id, 1);
        EXPECT_EQ(s->fgruppen_id, 7);
        // The right "W" in meier's row appears in the session as 3.
        EXPECT_EQ(s->gib_sessionvar("CUserMan/my_right").toInt(), 3);
        EXPECT_EQ(s->gib_sessionvar("COVmisc/app_modus"), QVariant(0u));
    }
    // Five attempts, one accepted: a refused makeSession must leave no session behind.
    EXPECT_EQ(fpumpe->fsessions.size(), 1u);
}

TEST_P(AnmeldungDb, LoginGibtDieRechteDerTabelleZurueck)
{
    const std::string id = anmelden("meier", "geheim");
    ASSERT_FALSE(id.empty());
    o2_login::MLoginAntwort a;
    ASSERT_TRUE(login(id, 1, a).ok());
    EXPECT_TRUE(a.login_ok());
    ASSERT_TRUE(a.has_sc());
    // Collected by key, because the order of the variables in the answer does not matter to the
    // test.
    std::map<std::string, o2_session::MSessionVariant> werte;
    for (const auto& v : a.sc().sessionvars()) werte[v.schluessel()] = v;
    ASSERT_TRUE(werte.count("CUserMan/meine_gruppenid")) << a.DebugString();
    EXPECT_TRUE(werte.count("CUserMan/my_right")) << a.DebugString();
    // Indexing a missing key yields a default variant whose boolval is false, so this line also
    // fails when b_write is absent, while b_admin below may be absent or false.
    EXPECT_TRUE(werte["CUserMan/b_write"].boolval()) << a.DebugString();
    EXPECT_FALSE(werte["CUserMan/b_admin"].boolval());
    EXPECT_EQ(session(id)->fhost, QStringLiteral("pc-9"));
}

// The session was opened with meier's password, so whatever id login() is sent, the user must stay
// 1.
TEST_P(AnmeldungDb, LoginMitFremderUserIdNimmtDieGespeicherte)
{
    struct SFall {
        int user_id;
        bool geaendert;
    } faelle[] = {{1, false}, {2, true}, {99, true}, {-1, true}};
    for (const SFall& f : faelle) {
        // Clears the marks of the previous round; otherwise an "X" set there could pass for one
        // set by this round's login.
        ASSERT_TRUE(fdb->sql(QStringLiteral("UPDATE %1 SET %2=NULL").arg(tabelle(), spalte(e_us_b_lock))));
        const std::string id = anmelden("meier", "geheim");
        ASSERT_FALSE(id.empty());
        // Created after anmelden(), so that it covers the login() call and not the makeSession
        // before it.
        CBVLogSammler log;
        o2_login::MLoginAntwort a;
        ASSERT_TRUE(login(id, f.user_id, a).ok());
        EXPECT_TRUE(a.login_ok()) << f.user_id;
        const CSessionDaten* s = session(id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->fanwender_id, 1) << f.user_id;
        EXPECT_EQ(s->fhost, QStringLiteral("pc-9"));
        EXPECT_EQ(s->gib_sessionvar("CUserMan/my_right").toInt(), 3);
        // The id sent appears in the expected text: 2 gives "von 2 auf 1". For 1 nothing changes
        // and the message must be absent.
        EXPECT_EQ(log.enthaelt(QStringLiteral("login(): User id geändert von %1 auf 1").arg(f.user_id), 600),
                  f.geaendert)
            << log.alles().toStdString();
        // The login mark is the stored user's, never the named one's.
        const auto zeilen = fdb->zeilen(QStringLiteral("SELECT %1,%2 FROM %3 ORDER BY %1")
                                            .arg(spalte(e_us_r_id), spalte(e_us_b_lock), tabelle()));
        // Sorted by id, the rows are meier, anna and bernd. In the round that sends 2, anna's row
        // is the one a wrong mark would hit.
        ASSERT_EQ(zeilen.size(), 3u);
        EXPECT_EQ(zeilen[0][1], QStringLiteral("X")) << f.user_id;
        EXPECT_EQ(zeilen[1][1], QStringLiteral("NULL")) << f.user_id;
        EXPECT_EQ(zeilen[2][1], QStringLiteral("NULL")) << f.user_id;
    }
}

TEST_P(AnmeldungDb, RechtefragenFuerDieGruppeDerEigenenSession)
{
    const std::string anna = anmelden("anna", "a1");
    // Both sessions are open at once, so an answer given for the wrong session's group would show.
    const std::string bernd = anmelden("bernd", "b1");
    ASSERT_FALSE(anna.empty());
    ASSERT_FALSE(bernd.empty());
    using S = o2_session::SessionService::Stub;
    // anna's own right is "R", yet she may write: the row for group 7 on net 5 holds "W". bernd's
    // group 8 has "R" there and may only read.
    EXPECT_TRUE(darf(anna, &S::bdarf_nschreiben, 5));
    EXPECT_FALSE(darf(bernd, &S::bdarf_nschreiben, 5));
    EXPECT_TRUE(darf(anna, &S::bdarf_sschreiben, 5));
    EXPECT_FALSE(darf(bernd, &S::bdarf_sschreiben, 5));
    // Net 6 has no rights row, so group 7's "W" on net 5 must not carry over.
    EXPECT_FALSE(darf(anna, &S::bdarf_nschreiben, 6));
    EXPECT_TRUE(darf(bernd, &S::bdarf_lesen, 5));

    // A pushed write flag does not count.
    EXPECT_EQ(setze_sessionvar(bernd, "CUserMan/b_write", 1).error_code(), grpc::StatusCode::CANCELLED);
    // The refused push must also have left no trace: the answer is the same as before it.
    EXPECT_FALSE(darf(bernd, &S::bdarf_nschreiben, 5));

    // Here the group in the request counts, not that of the session: anna of group 7 asks about
    // group 8. "R" comes back as 0, "W" as 3, and a net without a row as ACL_KEIN.
    struct SFall {
        uint32_t netz, gruppe;
        int recht;
    } faelle[] = {{5, 8, 0}, {5, 7, 3}, {6, 8, ACL_KEIN}};
    for (const SFall& f : faelle) {
        grpc::ClientContext k;
        fuelle(k, &anna);
        o2_session::MGibNetzRechtAnfrage anfrage;
        anfrage.set_netz_id(f.netz);
        anfrage.set_grp_id(f.gruppe);
        o2_session::MGibNetzRechtAntwort a;
        ASSERT_TRUE(fsession->gib_netz_recht(&k, anfrage, &a).ok());
        EXPECT_EQ(a.aclright(), f.recht) << f.netz << "/" << f.gruppe;
    }
    // bernd asks about his own group and two others. Groups 7 and 8 have one rights row each, 9
    // has none. The first element names the pair type, which the plain braces after it take on.
    for (const auto& [gruppe, anzahl] : {std::pair<uint32_t, int>{7, 1}, {8, 1}, {9, 0}}) {
        grpc::ClientContext k;
        fuelle(k, &bernd);
        o2_session::MGruppeVorAnfrage anfrage;
        anfrage.set_grp_id(gruppe);
        o2_session::MGruppeVorAntwort a;
        ASSERT_TRUE(fsession->aclright_ngruppe_vorhanden(&k, anfrage, &a).ok());
        EXPECT_EQ(a.ncount(), anzahl) << gruppe;
    }
}

TEST_P(AnmeldungDb, KennwortAendernMitAltemKennwortAlsMetadaten)
{
    const std::string id = anmelden("anna", "a1");
    ASSERT_FALSE(id.empty());
    // Both passwords travel as metadata and the request carries just the user id. A refusal is no
    // RPC error: the call returns ok and the reason stands in errmsg.
    const auto aendere = [&](const char* alt, const char* neu, int user_id) {
        grpc::ClientContext k;
        fuelle(k, &id, {{"kennwort-bin", alt}, {"kennwort-neu-bin", neu}});
        o2_login::MPasswdAendernAnfrage anfrage;
        anfrage.set_user_id(user_id);
        o2_login::MPasswdAendernAntwort a;
        EXPECT_TRUE(flogin->passwd_aendern(&k, anfrage, &a).ok());
        return a.errmsg();
    };
    // The two refusals come before the successful change, which then proves that "a1" was still
    // valid after them.
    EXPECT_EQ(aendere("falsch", "neu1", 2), "Das alte Kennwort ist falsch !");
    EXPECT_FALSE(aendere("a1", "neu1", 3).empty());  // another user's password
    EXPECT_EQ(aendere("a1", "neu1", 2), "");
    // After the change the pump must hold no entry in fkennwort.
    EXPECT_TRUE(fpumpe->fkennwort.empty());
    // The old password no longer opens a session, the new one does.
    EXPECT_TRUE(anmelden("anna", "a1").empty());
    EXPECT_FALSE(anmelden("anna", "neu1").empty());
    // bernd's password still works, so the refused attempt with his id 3 changed nothing.
    EXPECT_FALSE(anmelden("bernd", "b1").empty());
}

// Runs every TEST_P above once per database; GetParam() in SetUp() chooses which one is created.
INSTANTIATE_TEST_SUITE_P(Datenbanken, AnmeldungDb,
                         ::testing::Values(CBVTestDatenbank::SQLite, CBVTestDatenbank::MariaDB));

}  // namespace
