// Server halves on the user-management database: the current user's data,
// password check and session, login and logoff, password change, base
// access and user login, first administrator.

#include "tests/users/anmeldung/anmeldung_testhilfe.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/gui/covmisc.h"
#include "users/anmeldung/anmeldedienste_bv.h"
#include "users/anmeldung/anmeldung_server.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "users/anmeldung/cacluser.h"
#include "users/anmeldung/cuserman.h"
#include "users/anmeldung/sitzungsrechte.h"
#include "users/rechte/caclright.h"

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

#include <atomic>
#include <thread>
#include <vector>

using namespace orvesta::test;

namespace {

// Runs the server halves of login, session and user management against a real database, once for
// each database kind listed at the end. SetUp fills the user table and sets mode 1, the server
// mode. A typical test creates a session from name and password, binds it to the session
// singleton, and then asks for rights or changes rows. Reads of the current user's rights go
// through that bound session, so a test unbinds one session before binding another. Several tests
// drop a table or change a row half-way, to see how the same calls answer afterwards.
class Server : public CAnmeldeTest {
protected:
    void SetUp() override
    {
        CAnmeldeTest::SetUp();
        // A fatal failure or skip in the base SetUp only leaves that function, so it is checked
        // here before the tables are filled.
        if (HasFatalFailure() || IsSkipped()) return;
        lege_grundbestand_an();
        // The three extra users cover the other stored forms: "alt" has the reversible hex form,
        // "ohne" has no password, "digest" has the plain hash of gib_passwort_hash. All three are
        // in group 7.
        lege_nutzer_an({3, "alt", "R", 7, QString(verschluessele_passwort_alt("altes"))});
        lege_nutzer_an({4, "ohne", "S", 7, QString()});
        lege_nutzer_an({5, "digest", "N", 7, QString(gib_passwort_hash(CQString("kurz")))});
        setze_modus(1);
    }
    // Builds the older stored form, which can be decoded back to the clear text. Tests need it
    // both to fill rows and to compare with what is still stored.
    static CQString verschluessele_passwort_alt(const char* klar)
    {
        CQString hex;
        CQKrypt().hex_kodiere(CQString(klar), hex);
        return hex;
    }
    // Binds a session of the user as the server does for a request.
    void binde(CSessionDaten& s) { CSessionVars::gib_instanz().waehle_session(s); }
    void TearDown() override
    {
        // Bound sessions are local variables of the test bodies, while CSessionVars is one
        // instance for the whole process. The binding is dropped here so that it cannot reach into
        // the next test.
        CSessionVars::gib_instanz().hebe_session_auf();
        CAnmeldeTest::TearDown();
    }
    // Removing the table makes the next read fail, which is how the tests tell a database error
    // from a user who does not exist.
    void loesche_nutzertabelle() { sql(QStringLiteral("DROP TABLE %1").arg(tabelle(e_t_user))); }
};

TEST_P(Server, MeineDatenIdLiestZeileUndModuleUndScheitertErkennbar)
{
    int g = 0, r = 0, id = 0;
    // The 42 must be gone after the call: the module list is replaced, not appended to.
    std::vector<int> module{42};
    EXPECT_EQ(gib_meine_daten_id(CQString("meier"), g, r, id, module), CQString());
    EXPECT_EQ(id, 1);
    EXPECT_EQ(g, 7);
    EXPECT_EQ(r, 3);
    EXPECT_EQ(module, (std::vector<int>{0, 4}));  // NULL and '0' give no module

    EXPECT_EQ(gib_meine_daten_id(CQString("o'brien"), g, r, id, module), CQString());
    EXPECT_EQ(id, 2);
    EXPECT_EQ(module, (std::vector<int>{0, 1, 2, 3, 4}));

    // An unknown user is no error here: the text stays empty and the caller has to look at id,
    // which is -1. The values left over from o'brien are all reset.
    EXPECT_EQ(gib_meine_daten_id(CQString("niemand"), g, r, id, module), CQString());
    EXPECT_EQ(id, -1);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(r, KEIN_RECHT);
    EXPECT_TRUE(module.empty());

    // A failed read is not the same as "nobody found".
    loesche_nutzertabelle();
    EXPECT_EQ(gib_meine_daten_id(CQString("meier"), g, r, id, module), CQString("Fehler beim Zugriff auf Benutzerdaten"));
    EXPECT_EQ(r, KEIN_RECHT);
    EXPECT_EQ(o2_server_gib_meine_daten_login(CQString("meier"), g, r, id),
              CQString("Fehler beim Zugriff auf Benutzerdaten"));
    int recht = 0;
    EXPECT_EQ(gib_rechte(CQString("meier"), recht), CQString("Fehler beim Zugriff auf Benutzerdaten"));
    EXPECT_EQ(recht, KEIN_RECHT);
    // A failed count gives 999 and not 0, so a caller cannot take the group for an empty one.
    EXPECT_EQ(ngruppe_vorhanden(7), 999);
}

TEST_P(Server, LookupsNachNamen)
{
    int g = 0, r = 0, id = 0;
    // Unlike gib_meine_daten_id, this lookup reports an unknown name as an error text.
    EXPECT_EQ(o2_server_gib_meine_daten_login(CQString("niemand"), g, r, id), CQString("Anwender nicht gefunden"));
    EXPECT_EQ(o2_server_gib_meine_daten_login(CQString("o'brien"), g, r, id), CQString());
    EXPECT_EQ(r, 5);
    int recht = 0;
    // "alt" is stored with the letter "R", which is index 0. Zero is therefore a real right, and
    // "no right" needs the separate value KEIN_RECHT.
    EXPECT_EQ(gib_rechte(CQString("alt"), recht), CQString());
    EXPECT_EQ(recht, 0);
    bool flag = true;
    // This overload asks about one module. The row of meier allows 0 and 4, so 1 and 5 give false
    // and 4 gives true. The flag is set to true before the refused cases, to show that the call
    // overwrites it.
    EXPECT_EQ(gib_rechte(CQString("meier"), 1u, flag), CQString());
    EXPECT_FALSE(flag);
    EXPECT_EQ(gib_rechte(CQString("meier"), 4u, flag), CQString());
    EXPECT_TRUE(flag);
    flag = true;
    EXPECT_EQ(gib_rechte(CQString("meier"), 5u, flag), CQString());
    EXPECT_FALSE(flag);
    // The four are meier and the three users added in SetUp; group 8 has nobody.
    EXPECT_EQ(ngruppe_vorhanden(7), 4);
    EXPECT_EQ(ngruppe_vorhanden(8), 0);
    // A letter that is not a known right must end as KEIN_RECHT without an error text, and must
    // not fall back to a low right such as index 0.
    sql(QStringLiteral("UPDATE %1 SET %2='X' WHERE %3=1")
            .arg(tabelle(e_t_user), spalte(e_t_user, e_us_s_right), spalte(e_t_user, e_us_r_id)));
    EXPECT_EQ(gib_rechte(CQString("meier"), recht), CQString());
    EXPECT_EQ(recht, KEIN_RECHT);
}

TEST_P(Server, KennwortpruefungNachGespeicherterForm)
{
    // The order of the cases matters for "alt": the correct password comes first and converts the
    // row, so the wrong one is already checked against the new form. "ohne" must be refused for an
    // empty entry too, although nothing is stored.
    struct SFall {
        const char* anwender;
        const char* eingabe;
        bool richtig;
    } faelle[] = {
        {"meier", "geheim", true},   {"meier", "Geheim", false}, {"meier", "", false},
        {"alt", "altes", true},      {"alt", "alte", false},     {"digest", "kurz", true},
        {"ohne", "", false},         {"ohne", "x", false},       {"niemand", "geheim", false},
    };
    for (const SFall& f : faelle) {
        EXPECT_EQ(o2_server_pruefe_kennwort(CQString(f.anwender), CQString(f.eingabe)), f.richtig)
            << f.anwender << " / " << f.eingabe;
    }
    // The older forms were accepted once and replaced by PBKDF2.
    for (const char* name : {"alt", "digest"}) {
        // A successful check is the moment at which the clear text is known, so the row can be
        // rewritten then. braucht_neuen_kennwort_hash must be content with the result, or each
        // login would write again.
        EXPECT_TRUE(gespeichert(name).startsWith("pbkdf2-sha256$")) << name;
        EXPECT_FALSE(braucht_neuen_kennwort_hash(CQString(gespeichert(name))));
    }
    // Checks the rewritten row once more: the conversion must have hashed the typed password and
    // not the old stored text.
    EXPECT_TRUE(o2_server_pruefe_kennwort(CQString("alt"), CQString("altes")));
    EXPECT_FALSE(o2_server_pruefe_kennwort(CQString("alt"), CQString("alte")));
    // Refused attempts must leave an empty column empty. If the typed "x" had been stored, the
    // next attempt with it would succeed.
    EXPECT_EQ(gespeichert("ohne"), QString());
}

TEST_P(Server, SessionNurMitRichtigemKennwortUndRechtenAusDerTabelle)
{
    CSessionDaten s;
    CQString fehler;
    EXPECT_FALSE(o2_server_erzeuge_session(CQString("meier"), CQString("falsch"), CQString("pc1"), s, fehler));
    EXPECT_FALSE(fehler.isEmpty());
    // A user without a stored password gets no session, even when the empty password is given.
    EXPECT_FALSE(o2_server_erzeuge_session(CQString("ohne"), CQString(), CQString("pc1"), s, fehler));

    // The value is set before the login on the same session object. The login has to overwrite it
    // from the table: meier has index 3, which brings write but not admin.
    s.setze_sessionvar("CUserMan/b_admin", true);  // a value a client pushed
    ASSERT_TRUE(o2_server_erzeuge_session(CQString("meier"), CQString("geheim"), CQString("pc1"), s, fehler))
        << fehler.toStdString();
    EXPECT_EQ(s.fanwender, QString("meier"));
    EXPECT_EQ(s.fanwender_id, 1);
    EXPECT_EQ(s.fgruppen_id, 7);
    EXPECT_EQ(s.fhost, QString("pc1"));
    binde(s);
    // From here the values are read through the bound session; without binde they would come from
    // elsewhere than s.
    EXPECT_EQ(CUserMan::gib_my_right(), 3);
    EXPECT_EQ(CUserMan::gib_meine_gruppenid(), 7);
    EXPECT_EQ(gib_meine_user_id(), 1);
    EXPECT_FALSE(CUserMan::gib_b_admin());
    EXPECT_TRUE(CUserMan::gib_b_write());

    // With the table gone even the correct password fails, and the text names the database error,
    // so it is not mistaken for a wrong password.
    loesche_nutzertabelle();
    CSessionDaten t;
    EXPECT_FALSE(o2_server_erzeuge_session(CQString("meier"), CQString("geheim"), CQString("pc1"), t, fehler));
    EXPECT_EQ(fehler, CQString("Fehler beim Zugriff auf Benutzerdaten"));
}

TEST_P(Server, LoginUndLogoffSchreibenSperreZeitenUndRechner)
{
    // Before the server's base access (as in the desktop) no host is written.
    EXPECT_TRUE(CUserMan::abspeichen_hostname(1, CQString("pc0")));
    EXPECT_TRUE(nutzerwert("meier", e_us_s_hostname).isNull());
    bool e, k, s;
    CUserMan::basis_zugang_server(true, e, k, s);  // remembers the database for the host name
    CSessionDaten sitzung;
    CQString fehler;
    ASSERT_TRUE(o2_server_erzeuge_session(CQString("meier"), CQString("geheim"), CQString("pc1"), sitzung, fehler));
    binde(sitzung);
    // The bound session belongs to id 1. A login for id 2 is refused and must leave the row of
    // o'brien without a lock.
    EXPECT_FALSE(o2_server_login(2, CQString("fremd")));  // another user's id
    EXPECT_TRUE(nutzerwert("o'brien", e_us_b_lock).isNull());
    // The quotes in the host name have to arrive in the column unchanged, which fails if the text
    // is pasted into the SQL statement.
    EXPECT_TRUE(o2_server_login(1, CQString("rechner-'1'")));
    EXPECT_EQ(nutzerwert("meier", e_us_b_lock).toString(), QString("X"));
    EXPECT_FALSE(nutzerwert("meier", e_us_v_login).isNull());
    EXPECT_EQ(nutzerwert("meier", e_us_s_hostname).toString(), QString("rechner-'1'"));
    EXPECT_TRUE(nutzerwert("meier", e_us_v_logoff).isNull());

    // With false as second argument the lock is removed but no logoff time is written;
    // o2_server_logoff further down does both.
    logoff(1, false);
    EXPECT_TRUE(nutzerwert("meier", e_us_b_lock).isNull());
    EXPECT_TRUE(nutzerwert("meier", e_us_v_logoff).isNull());
    // Sets the lock again, so that the following logoff has something to remove.
    login(1, CQString("pc"));
    EXPECT_FALSE(o2_server_logoff(2));  // not his own, not an administrator
    EXPECT_TRUE(o2_server_logoff(1));
    EXPECT_TRUE(nutzerwert("meier", e_us_b_lock).isNull());
    EXPECT_FALSE(nutzerwert("meier", e_us_v_logoff).isNull());

    // An id of -1 stands for no user, and the call has to cope with it without a row to write to.
    login(-1, CQString("pc"));
    // Without user management login leaves the row alone: neither lock nor host name appears for
    // id 3.
    setze_mit_benutzerverwaltung(false);
    login(3, CQString("pc"));
    EXPECT_TRUE(nutzerwert("alt", e_us_b_lock).isNull());
    EXPECT_TRUE(nutzerwert("alt", e_us_s_hostname).isNull());
}

TEST_P(Server, KennwortaenderungNurMitAltemKennwortOderAlsVerwalter)
{
    CSessionDaten meier, chef;
    CQString fehler;
    ASSERT_TRUE(o2_server_erzeuge_session(CQString("meier"), CQString("geheim"), CQString(), meier, fehler));
    ASSERT_TRUE(o2_server_erzeuge_session(CQString("o'brien"), CQString("chef"), CQString(), chef, fehler));
    // The quote in the new password checks that it passes through hashing and storing unharmed.
    const CQString neu("neu'1");
    // Without a session nothing is changed.
    EXPECT_FALSE(o2_server_passwd_aendern(neu, 1, CQString("geheim")).isEmpty());

    // As meier, three attempts must fail: a wrong old password, the id of another user although
    // his own old password is right, and an empty new password.
    binde(meier);
    EXPECT_EQ(o2_server_passwd_aendern(neu, 1, CQString("falsch")), CQString("Das alte Kennwort ist falsch !"));
    EXPECT_FALSE(o2_server_passwd_aendern(neu, 3, CQString("geheim")).isEmpty());
    EXPECT_FALSE(o2_server_passwd_aendern(CQString(), 1, CQString("geheim")).isEmpty());
    // After the refusals both old passwords still work, so none of the failed calls wrote anything
    // before it gave up.
    EXPECT_TRUE(o2_server_pruefe_kennwort(CQString("meier"), CQString("geheim")));
    EXPECT_TRUE(o2_server_pruefe_kennwort(CQString("alt"), CQString("altes")));
    EXPECT_EQ(o2_server_passwd_aendern(neu, 1, CQString("geheim")), CQString());
    EXPECT_TRUE(gespeichert("meier").startsWith("pbkdf2-sha256$"));
    EXPECT_TRUE(o2_server_pruefe_kennwort(CQString("meier"), CQString("neu'1")));

    // The session of meier is released before that of the administrator is bound; the rights in
    // the next call come from the bound session's user.
    CSessionVars::gib_instanz().hebe_session_auf();
    binde(chef);
    // An administrator may set the password of another user and needs no old one, hence the empty
    // third argument.
    EXPECT_EQ(o2_server_passwd_aendern(CQString("vom chef"), 3, CQString()), CQString());
    EXPECT_TRUE(o2_server_pruefe_kennwort(CQString("alt"), CQString("vom chef")));
    // An id without a row is an error for an administrator as well, so a change that reached
    // nobody is not reported as done.
    EXPECT_FALSE(o2_server_passwd_aendern(neu, 99, CQString()).isEmpty());
}

// The first flag tells that the tables hold no users. The point of the test is that this state is
// only reported and never turned into rights, because otherwise a fresh or emptied database would
// make anybody an administrator.
TEST_P(Server, BasiszugangGibtBeiLeerenTabellenKeineRechte)
{
    // k and s start as true, so the false expected below must have been written by the call.
    bool e = false, k = true, s = true;
    EXPECT_EQ(CUserMan::basis_zugang_server(true, e, k, s), CQString());
    EXPECT_FALSE(e);
    EXPECT_FALSE(k);
    EXPECT_FALSE(s);
    EXPECT_EQ(CUserMan::gib_my_right(), KEIN_RECHT);

    sql(QStringLiteral("DELETE FROM %1").arg(tabelle(e_t_user)));
    EXPECT_EQ(CUserMan::basis_zugang_server(true, e, k, s), CQString());
    EXPECT_TRUE(e);
    EXPECT_FALSE(CUserMan::gib_b_admin());
    EXPECT_EQ(CUserMan::gib_my_right(), KEIN_RECHT);

    // A missing group table is treated like an empty one: no error text, but the flag is set and
    // there are still no rights.
    sql(QStringLiteral("DROP TABLE %1").arg(tabelle(e_t_groups)));
    EXPECT_EQ(CUserMan::basis_zugang_server(true, e, k, s), CQString());
    EXPECT_TRUE(e);
    EXPECT_FALSE(CUserMan::gib_b_admin());
    EXPECT_FALSE(ist_orvesta_admin());

    // An SQL debug level of 4 gives "admin" nothing either.
    CBVDataBase::setze_sql_debuglevel(4);
    // The level is held both by the class and by the open database, so both are raised here and
    // both set back below before the result is checked.
    fdb->db()->setze_sql_debug(4);
    setze_anwender(CQString("admin"));
    CUserMan::basis_zugang_server(true, e, k, s);
    fdb->db()->setze_sql_debug(0);
    CBVDataBase::setze_sql_debuglevel(0);
    EXPECT_FALSE(CUserMan::gib_b_admin());

    // This is the one case in which full rights come without a user: user management is switched
    // off, so index 5 is given and the tables no longer count as empty, although they are.
    setze_mit_benutzerverwaltung(false);
    EXPECT_EQ(CUserMan::basis_zugang_server(true, e, k, s), CQString());
    EXPECT_FALSE(e);
    EXPECT_EQ(CUserMan::gib_my_right(), 5);
}

TEST_P(Server, BenutzerAnmeldenNimmtGruppeDerSitzung)
{
    bool e = false, k = false, s = true;
    // No session: no rights, whatever group the request names.
    EXPECT_FALSE(CUserMan::benutzer_anmelden_server(7, true, e, k, s).isEmpty());
    EXPECT_TRUE(e);
    EXPECT_TRUE(k);
    EXPECT_FALSE(s);
    CUserMan::benutzer_anmelden_server(7, false, e, k, s);
    EXPECT_FALSE(k);

    CSessionDaten sitzung;
    CQString fehler;
    ASSERT_TRUE(o2_server_erzeuge_session(CQString("meier"), CQString("geheim"), CQString(), sitzung, fehler));
    binde(sitzung);
    int empfangen = 0;
    // The address of an int only serves as a non-null pointer. It must never be dereferenced as a
    // CBenutzerVerwaltung; the receiver set in the next line takes just the id.
    setze_benutzerverwaltung(reinterpret_cast<CBenutzerVerwaltung*>(&empfangen));
    setze_gruppen_id_empfaenger([&](int id) { empfangen = id; });
    // The request names group -1, yet the receiver and the session both end with 7, the group from
    // meier's row.
    EXPECT_EQ(CUserMan::benutzer_anmelden_server(-1, true, e, k, s), CQString());
    // The receiver captures a local variable by reference and is registered outside this test, so
    // it and the pointer are taken back before the function ends.
    setze_gruppen_id_empfaenger({});
    setze_benutzerverwaltung(nullptr);
    EXPECT_FALSE(k);
    EXPECT_EQ(empfangen, 7);
    EXPECT_EQ(CUserMan::gib_meine_gruppenid(), 7);
}

TEST_P(Server, ErsterVerwalterWirdAusdruecklichEingerichtet)
{
    EXPECT_FALSE(richte_ersten_administrator_ein(CQString("neu"), CQString("x")).isEmpty());  // o'brien is one
    // Users and groups are both removed, so the new administrator also needs a group; the count
    // further down shows that exactly one is created.
    sql(QStringLiteral("DELETE FROM %1").arg(tabelle(e_t_user)));
    sql(QStringLiteral("DELETE FROM %1").arg(tabelle(e_t_groups)));
    // An administrator with an empty password is refused and must leave no row behind, since the
    // next call still has to find the table free.
    EXPECT_FALSE(richte_ersten_administrator_ein(CQString("chef"), CQString()).isEmpty());
    EXPECT_EQ(richte_ersten_administrator_ein(CQString("chef"), CQString("start")), CQString());
    int g = 0, r = 0, id = 0;
    EXPECT_EQ(o2_server_gib_meine_daten_login(CQString("chef"), g, r, id), CQString());
    EXPECT_EQ(r, 5);
    EXPECT_GE(g, 0);
    EXPECT_TRUE(o2_server_pruefe_kennwort(CQString("chef"), CQString("start")));
    EXPECT_EQ(wert(QStringLiteral("SELECT count(*) FROM %1").arg(tabelle(e_t_groups))).toInt(), 1);
    // Now chef is an administrator, so the way in is closed again, just as it was by o'brien at
    // the start.
    EXPECT_FALSE(richte_ersten_administrator_ein(CQString("zweiter"), CQString("x")).isEmpty());
}

// A stored form of the empty password lets nobody in, with or without a
// typed password.
TEST_P(Server, LeeresKennwortPasstNie)
{
    // Both rows hold a correctly built hash of the empty text. A plain comparison with an empty
    // entry would match, so the refusal must not depend on the comparison.
    lege_nutzer_an({6, "leer", "W", 7, QString(erzeuge_kennwort_hash(CQString(), 1000)), "1"});
    lege_nutzer_an({8, "leerdigest", "W", 7, QString(gib_passwort_hash(CQString())), "1"});
    for (const char* name : {"leer", "leerdigest", "meier"}) {
        EXPECT_FALSE(o2_server_pruefe_kennwort(CQString(name), CQString())) << name;
        CSessionDaten s;
        CQString fehler;
        EXPECT_FALSE(o2_server_erzeuge_session(CQString(name), CQString(), CQString("pc1"), s, fehler)) << name;
        // The session stays without a user: -1 is the id of a session that nobody has logged in
        // to.
        EXPECT_EQ(s.fanwender_id, -1) << name;
        // Asks the comparison itself as well, so the rule holds for callers that do not go through
        // the login.
        EXPECT_FALSE(kennwort_passt(CQString(), CQString(gespeichert(name)))) << name;
    }
}

// An unknown user is refused after the same PBKDF2 work as a known one.
TEST_P(Server, UnbekannterAnwenderBrauchtGleichLange)
{
    // Interleaved and the shortest of several, so that load on the machine
    // hits both alike.
    auto einmal = [](const char* anwender) {
        // The time covers one complete refused check. Both names use the wrong password, so the
        // only difference between the runs is whether a row exists.
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_FALSE(o2_server_pruefe_kennwort(CQString(anwender), CQString("falsch")));
        return uhr.nsecsElapsed();
    };
    qint64 bekannt = std::numeric_limits<qint64>::max();
    qint64 unbekannt = std::numeric_limits<qint64>::max();
    for (int i = 0; i < 4; ++i) {
        bekannt = std::min(bekannt, einmal("meier"));
        unbekannt = std::min(unbekannt, einmal("niemand"));
    }
    // Only a lower limit is tested. If the known user takes 90 ms, the unknown one must take more
    // than 30 ms; an early return for a missing row would take far less.
    EXPECT_GT(unbekannt, bekannt / 3) << unbekannt << " ns gegen " << bekannt << " ns";
}

// A count of iterations out of range in the user table costs nothing and
// lets nobody in.
TEST_P(Server, GespeicherteIterationenBegrenzt)
{
    // The stored text has four parts separated by "$", and the second is the count of iterations.
    // Only this part is exchanged, so the row looks valid in every other respect.
    const QStringList teile = QString(erzeuge_kennwort_hash(CQString("x"), 1000)).split('$');
    lege_nutzer_an({6, "teuer", "W", 7, QStringList{teile[0], "100000000", teile[2], teile[3]}.join('$'), "1"});
    QElapsedTimer uhr;
    uhr.start();
    // "x" is the password the hash was made from. The refusal therefore has to come from the count
    // and has to come before any iteration is run, or the time limit below would be missed.
    EXPECT_FALSE(o2_server_pruefe_kennwort(CQString("teuer"), CQString("x")));
    EXPECT_LT(uhr.elapsed(), 5000);
}

// Administrator and grant come from the user table at each call: a demoted
// or deleted user loses them at once, in the same session.
TEST_P(Server, EntzogeneRechteEndenSofort)
{
    CSessionDaten s;
    CQString fehler;
    ASSERT_TRUE(o2_server_erzeuge_session(CQString("o'brien"), CQString("chef"), CQString(), s, fehler));
    binde(s);
    EXPECT_TRUE(ist_administrator());
    EXPECT_TRUE(CAclRight::darf_rechte_verwalten());
    // The letter is bound as a parameter, so the same statement can demote and promote user 2
    // through the whole test.
    const QString recht = QStringLiteral("UPDATE %1 SET %2=? WHERE %3=2")
                              .arg(tabelle(e_t_user), spalte(e_t_user, e_us_s_right), spalte(e_t_user, e_us_r_id));
    sql(recht, {QStringLiteral("R")});
    EXPECT_FALSE(ist_administrator());
    EXPECT_FALSE(CAclRight::darf_rechte_verwalten());
    EXPECT_FALSE(CUserMan::gib_b_admin());  // the session's copy follows
    EXPECT_FALSE(CUserMan::gib_b_grant());
    // A client-pushed copy does not count.
    s.setze_sessionvar("CUserMan/b_admin", true);
    s.setze_sessionvar("CUserMan/b_grant", true);
    EXPECT_FALSE(ist_administrator());
    EXPECT_FALSE(CAclRight::darf_rechte_verwalten());
    // "G" is the right to grant without being an administrator, so the two questions have to give
    // different answers.
    sql(recht, {QStringLiteral("G")});
    EXPECT_FALSE(ist_administrator());
    EXPECT_TRUE(CAclRight::darf_rechte_verwalten());
    CSessionVars::gib_instanz().hebe_session_auf();

    // Logged in again under the same session id after a demotion.
    sql(recht, {QStringLiteral("A")});
    CSessionDaten wieder;
    // Both sessions carry the same id on purpose. The positive answer for s must not be remembered
    // under that id and handed to the second session after the demotion.
    wieder.fsession_id = s.fsession_id = QStringLiteral("sitzung-1");
    binde(s);
    EXPECT_TRUE(CAclRight::darf_rechte_verwalten());
    CSessionVars::gib_instanz().hebe_session_auf();
    sql(recht, {QStringLiteral("R")});
    ASSERT_TRUE(o2_server_erzeuge_session(CQString("o'brien"), CQString("chef"), CQString(), wieder, fehler));
    binde(wieder);
    EXPECT_FALSE(CAclRight::darf_rechte_verwalten());
    EXPECT_FALSE(ist_administrator());
    CSessionVars::gib_instanz().hebe_session_auf();

    // The row is deleted: the session ends.
    sql(recht, {QStringLiteral("A")});
    // The session was created while the row said "R". The promotion applies without another login,
    // just as a demotion does.
    binde(wieder);
    EXPECT_TRUE(ist_administrator());
    sql(QStringLiteral("DELETE FROM %1 WHERE %2=2").arg(tabelle(e_t_user), spalte(e_t_user, e_us_r_id)));
    EXPECT_FALSE(ist_administrator());
    EXPECT_FALSE(CAclRight::darf_rechte_verwalten());
    // The question about rights has a side effect here: once it finds no row, it empties the
    // session's user, and later calls see a session that nobody is logged in to.
    EXPECT_EQ(wieder.fanwender_id, -1);
    EXPECT_TRUE(wieder.fanwender.isEmpty());
    EXPECT_FALSE(CUserMan::gib_b_admin());
    SSitzungsnutzer nutzer;
    EXPECT_FALSE(lies_sitzungsnutzer(nutzer));
    EXPECT_FALSE(o2_server_login(2, CQString("pc1")));
    CSessionVars::gib_instanz().hebe_session_auf();

    // A session whose user is found by name no longer (login check) ends too.
    binde(s);
    EXPECT_FALSE(lies_sitzungsnutzer(nutzer));
    EXPECT_EQ(s.fanwender_id, -1);
}

// The sector is the server's: a client may choose only a module that the
// user's row allows.
TEST_P(Server, ModulNurNachZeileDesAnwenders)
{
    CSessionDaten meier, chef;
    CQString fehler;
    ASSERT_TRUE(o2_server_erzeuge_session(CQString("meier"), CQString("geheim"), CQString(), meier, fehler));
    ASSERT_TRUE(o2_server_erzeuge_session(CQString("o'brien"), CQString("chef"), CQString(), chef, fehler));
    const QString schluessel = QStringLiteral("COVmisc/app_modus");
    // Modules 0 and 4 are those of meier's row, and OVMISC_NICHT_GESETZT, which selects no module,
    // is open to everyone. The administrator may take each of these values, even 5.
    struct {
        unsigned modul;
        bool erlaubt;
    } faelle[] = {{0, true}, {1, false}, {2, false}, {3, false}, {4, true}, {5, false}, {OVMISC_NICHT_GESETZT, true}};
    for (const auto& f : faelle) {
        // Starting from 0 shows the effect of a refusal: the old value stays, for example 0 after
        // the attempt with 1, while an accepted 4 is stored.
        meier.setze_sessionvar(schluessel, 0u);
        EXPECT_EQ(o2_server_nimm_sessionwert(meier, schluessel, QVariant(f.modul)), f.erlaubt) << f.modul;
        EXPECT_EQ(meier.gib_sessionvar(schluessel).toUInt(), f.erlaubt ? f.modul : 0u) << f.modul;
        EXPECT_TRUE(o2_server_nimm_sessionwert(chef, schluessel, QVariant(f.modul))) << f.modul;
    }
    // A text that is no number is refused for the module key. A key that holds a right is refused
    // whatever its value, while an ordinary key passes.
    EXPECT_FALSE(o2_server_nimm_sessionwert(meier, schluessel, QVariant(QStringLiteral("gas"))));
    EXPECT_FALSE(o2_server_nimm_sessionwert(meier, QStringLiteral("CUserMan/my_right"), QVariant(5u)));
    EXPECT_TRUE(o2_server_nimm_sessionwert(meier, QStringLiteral("COVmisc/anderes"), QVariant(5u)));

    // The module right is checked again at each question.
    binde(meier);
    EXPECT_TRUE(hat_modulrecht(0));
    EXPECT_FALSE(hat_modulrecht(1));
    meier.setze_sessionvar(schluessel, 0u);
    EXPECT_TRUE(CAclRight::bdarf_nschreiben(100));  // right "W"
    // With module 1 in the session neither writing nor reading is allowed, although the right "W"
    // itself has not changed: the module right is a condition for both.
    meier.setze_sessionvar(schluessel, 1u);  // pushed around the check
    EXPECT_FALSE(CAclRight::bdarf_nschreiben(100));
    EXPECT_FALSE(CAclRight::bdarf_lesen(100));
}

TEST_P(Server, ModulrechtImServerFuerVerwalter)
{
    CSessionDaten meier, chef;
    CQString fehler;
    ASSERT_TRUE(o2_server_erzeuge_session(CQString("meier"), CQString("geheim"), CQString(), meier, fehler));
    ASSERT_TRUE(o2_server_erzeuge_session(CQString("o'brien"), CQString("chef"), CQString(), chef, fehler));
    binde(meier);
    // Sector 5 has no flag in the user row, so in the server only an administrator gets it.
    EXPECT_FALSE(hat_modulrecht(5));
    CSessionVars::gib_instanz().hebe_session_auf();
    binde(chef);
    EXPECT_TRUE(hat_modulrecht(5));
    // In the desktop a sector without a right column follows the
    // administrator flag the login brought; the listed sectors do not.
    setze_modus(2);
    CUserMan::setze_b_admin(false);
    EXPECT_FALSE(hat_modulrecht(5));
    CUserMan::setze_b_admin(true);
    EXPECT_TRUE(hat_modulrecht(5));
    EXPECT_TRUE(hat_modulrecht(7));
    // The flag opens 5 and 7 but not 8, so an unknown sector number is refused even for an
    // administrator.
    EXPECT_FALSE(hat_modulrecht(8));
    EXPECT_FALSE(hat_modulrecht(1));
    CUserMan::setze_b_admin(false);
}

TEST_P(Server, LokaleAnmeldedienste)
{
    CAnmeldeDiensteBV dienste;
    // The hex form is decoded and comes back as clear text, while the PBKDF2 form can only be
    // returned as it is stored.
    EXPECT_EQ(dienste.gib_gespeichertes_kennwort(CQString("alt")), CQString("altes"));
    EXPECT_EQ(dienste.gib_gespeichertes_kennwort(CQString("meier")), CQString(pbkdf2("geheim")));
    EXPECT_TRUE(dienste.anwender_vorhanden(CQString("o'brien")));
    EXPECT_FALSE(dienste.hat_kennwort(CQString("ohne")));
    // Clear text is not accepted as a replacement and the row keeps its old form. Only the PBKDF2
    // text in the next call is written.
    dienste.ersetze_gespeichertes_kennwort(CQString("alt"), CQString("klartext"));
    EXPECT_EQ(gespeichert("alt"), QString(verschluessele_passwort_alt("altes")));
    dienste.ersetze_gespeichertes_kennwort(CQString("alt"), CQString(pbkdf2("altes")));
    EXPECT_EQ(gespeichert("alt"), pbkdf2("altes"));
    // A client never gets the stored form.
    setze_modus(2);
    EXPECT_EQ(dienste.gib_gespeichertes_kennwort(CQString("meier")), CQString());
}

TEST_P(Server, SqlFormenAufMehrerenThreads)
{
    std::atomic<int> richtig{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        // The threads only count their correct results; the check follows in the main thread after
        // all have been joined. The counter is atomic because the threads raise it together.
        threads.emplace_back([&richtig]() {
            for (int j = 0; j < 5; ++j) {
                int g = 0, r = 0, id = 0;
                std::vector<int> module;
                if (gib_meine_daten_id(CQString("o'brien"), g, r, id, module).isEmpty() && id == 2 && r == 5 &&
                    module.size() == 5)
                    ++richtig;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    // Four threads with five reads each give 20. One failed or mixed-up read is enough to miss it.
    EXPECT_EQ(richtig.load(), 20);
}

// Runs each TEST_P of the suite once per database kind, with the kind in the test name. Without
// this line none of them would be run.
INSTANTIATE_TEST_SUITE_P(Anmeldung, Server, ANMELDE_ARTEN, bv_art_name);

}  // namespace
