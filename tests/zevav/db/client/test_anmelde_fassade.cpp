// Login, session and rights calls: metadata, the session with its values,
// the server's values at login, and the answers as the desktop sees them.
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/db/anmelde_fassade.h"
#include "zevav/db/client_verbindung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/ebool.h"

#include <QDate>

namespace {

// Checks the login facade against recording test services: what each call sends, what it makes of
// the answer and what a failed call leaves behind. A test prepares answers with antworte or
// failures with scheitere, calls the facade, then looks at the recorded request and metadata. The
// facade, the connection with its session id and the session variables are singletons, so their
// state outlives a single test. makeSession replaces the session id and uploads the control and
// session variables; login brings the server's values back into them.
class AnmeldeFassade : public ClientTest {
protected:
    // The flag lives in a process-wide singleton. Without the reset, a test that opened a session
    // would leave it active for the next one.
    void TearDown() override
    {
        CSessionVars::gib_instanz().setze_session_aktiv(false);
        ClientTest::TearDown();
    }
    CAnmeldeFassade& f = CAnmeldeFassade::gib_instanz();
};

// Metadata may hold a key more than once, so exactly one entry is required. The count is tested
// first because the iterator may only be read when the key was found.
bool hat_session_id(const CTestMetadaten& md, const std::string& id)
{
    auto it = md.find("session-id");
    return md.count("session-id") == 1 && it->second == id;
}

TEST_F(AnmeldeFassade, NurDieAufrufeVorDerSitzungOhneSessionId)
{
    CZugangAntwort zugang;
    CInitAntwort init;
    QStringList liste;
    bool b = false;
    int i = 0;
    CQString t;
    // One id serves for the whole test: none of the calls below opens a session, so it must not
    // change between them.
    const std::string id = CClientVerbindung::gib_instanz().gib_session_id();
    f.basis_zugang(true, zugang);
    f.holeInit(CQString("anna"), init);
    f.holeIstAnwender(CQString("anna"), b);
    f.holeAnwenderListe(false, false, liste);
    f.holeAnwenderKennwort(CQString("anna"), t);
    f.benutzer_anmelden(3, true, zugang);
    f.login(5, CQString("pc1"), b);
    f.logoff(5);
    f.passwd_aendern(CQString("neu"), 5, CQString("alt"), t);
    f.gib_netz_recht(1, 2, i);
    f.bdarf_lesen(1, b);
    f.bdarf_nschreiben(1, b);
    f.bdarf_sschreiben(1, b);
    f.aclright_ngruppe_vorhanden(2, i);
    // The recorded names are those of the service, not of the facade: holeInit arrives as gibInit,
    // holeAnwenderListe as gibAnwenderListe.
    for (const auto& aufruf : dienste().gib_aufrufe()) {
        const bool ohne = aufruf.methode == "basis_zugang" || aufruf.methode == "gibInit" ||
                          aufruf.methode == "gibIstAnwender" || aufruf.methode == "gibAnwenderListe" ||
                          aufruf.methode == "gibAnwenderKennwort";
        if (ohne)
            EXPECT_TRUE(aufruf.metadaten.empty()) << aufruf.methode;
        else
            EXPECT_TRUE(hat_session_id(aufruf.metadaten, id)) << aufruf.methode;
    }
    // Guards the loop above, which would pass without a word if a call had not gone out. Five
    // calls without the id and nine with it make 14.
    EXPECT_EQ(dienste().anzahl(), 14);
}

TEST_F(AnmeldeFassade, OhneAntwortFalschUndAusgabenUnveraendert)
{
    dienste().scheitere_alle(true);
    CZugangAntwort zugang;
    // The outputs start with values that differ from their defaults, so a call that clears or
    // fills one in spite of the failure is noticed.
    zugang.errmsg = CQString("vorher");
    CInitAntwort init;
    init.user_id = 77;
    QStringList liste{"x"};
    bool b = true;
    int i = 42;
    CQString t("vorher");
    // Has to exist before the first call, as it collects the debug lines that are compared at the
    // end.
    CTestMeldungen meldungen;
    EXPECT_FALSE(f.basis_zugang(true, zugang));
    EXPECT_FALSE(f.benutzer_anmelden(3, true, zugang));
    EXPECT_EQ(zugang.errmsg, "vorher");
    EXPECT_FALSE(f.holeInit(CQString("anna"), init));
    EXPECT_EQ(init.user_id, 77);
    EXPECT_FALSE(f.holeIstAnwender(CQString("anna"), b));
    EXPECT_FALSE(f.holeAnwenderListe(true, true, liste));
    EXPECT_EQ(liste, QStringList{"x"});
    EXPECT_FALSE(f.holeAnwenderKennwort(CQString("anna"), t));
    EXPECT_FALSE(f.login(5, CQString("pc"), b));
    EXPECT_FALSE(f.logoff(5));
    EXPECT_FALSE(f.passwd_aendern(CQString("neu"), 5, CQString("alt"), t));
    EXPECT_EQ(t, "vorher");
    EXPECT_FALSE(f.gib_netz_recht(1, 2, i));
    EXPECT_FALSE(f.bdarf_lesen(1, b));
    EXPECT_FALSE(f.bdarf_nschreiben(1, b));
    EXPECT_FALSE(f.bdarf_sschreiben(1, b));
    EXPECT_FALSE(f.aclright_ngruppe_vorhanden(2, i));
    // b went through five calls and i through two, so one look at the end covers them all.
    EXPECT_TRUE(b);
    EXPECT_EQ(i, 42);
    // One line per call, in the order of the calls above; a new call needs its entry at the same
    // place. holeInit, login and passwd_aendern have their own form, with the status in quotes.
    // Only the beginnings are compared, so the rest of a line may vary.
    const std::vector<const char*> anfaenge = {
        "basis_zugang(): ",       "benutzer_anmelden(): ", "holeInit() :  \"14\"  :", "holeIstAnwender(): ",
        "holeAnwenderListe(): ",  "holeAnwenderKennwort(): ", "login() :  \"14\"  :", "logoff(): ",
        "passwd_aendern() :  \"14\"  :", "gib_netz_recht(): ", "bdarf_lesen(): ", "bdarf_nschreiben(): ",
        "bdarf_sschreiben(): ", "aclright_ngruppe_vorhanden(): "};
    const auto zeilen = meldungen.debug_zeilen();
    // Must stop the test on a difference, because the loop uses the index of zeilen for anfaenge
    // too.
    ASSERT_EQ(zeilen.size(), anfaenge.size());
    for (std::size_t k = 0; k < zeilen.size(); ++k)
        EXPECT_TRUE(zeilen[k].startsWith(QString::fromUtf8(anfaenge[k]))) << zeilen[k].toStdString();
}

TEST_F(AnmeldeFassade, AntwortenUndAnfragen)
{
    o2_session::MBasisZugangAntwort zugang;
    zugang.set_enable_userman(true);
    zugang.set_sofort_beenden(true);
    zugang.set_errmsg("Hinweis");
    dienste().antworte("basis_zugang", zugang);
    CZugangAntwort z;
    EXPECT_TRUE(f.basis_zugang(false, z));
    EXPECT_TRUE(z.enable_userman);
    // The answer leaves this field unset, and an unset protobuf bool reads as false.
    EXPECT_FALSE(z.keine_rechte);
    EXPECT_TRUE(z.sofort_beenden);
    EXPECT_EQ(z.errmsg, "Hinweis");
    EXPECT_FALSE(dienste().letzte_anfrage<o2_session::MBasisZugangAnfrage>("basis_zugang").pruefe_kennwort());

    o2_session::MBenutzerAnmeldenAntwort anmelden;
    anmelden.set_keine_rechte(true);
    dienste().antworte("benutzer_anmelden", anmelden);
    EXPECT_TRUE(f.benutzer_anmelden(9, true, z));
    EXPECT_TRUE(z.keine_rechte);
    // z still held "Hinweis" from the call before. An answer without a text has to empty it, so a
    // result object can be used again without old messages showing up.
    EXPECT_EQ(z.errmsg, "");
    const auto a = dienste().letzte_anfrage<o2_session::MAnmeldenAnfrage>("benutzer_anmelden");
    EXPECT_EQ(a.gruppenid(), 9);
    EXPECT_TRUE(a.pruefe_kennwort());

    o2_login::MInitAnwort init;
    init.set_gruppenid(2);
    init.set_user_id(8);
    init.add_module_rights(4);
    dienste().antworte("gibInit", init);
    CInitAntwort i;
    EXPECT_TRUE(f.holeInit(CQString("anna"), i));
    EXPECT_EQ(i.gruppenid, 2);
    EXPECT_EQ(i.user_id, 8);
    EXPECT_EQ(i.module_rights, std::vector<int>{4});
    // Tells a missing error text from an empty one: the answer above never set the field.
    EXPECT_FALSE(i.hat_errmsg);

    o2_login::MAnwKennw kennwort;
    kennwort.set_anw_kennwort("****");
    // A decoy: the answer has two password fields, and only anw_kennwort may reach the caller.
    kennwort.set_curr_kenn("soll nicht ankommen");
    dienste().antworte("gibAnwenderKennwort", kennwort);
    CQString k;
    EXPECT_TRUE(f.holeAnwenderKennwort(CQString("anna"), k));
    EXPECT_EQ(k, "****");

    o2_session::MGibNetzRechtAntwort recht;
    recht.set_aclright(3);
    dienste().antworte("gib_netz_recht", recht);
    int r = 0;
    EXPECT_TRUE(f.gib_netz_recht(11, 12, r));
    EXPECT_EQ(r, 3);
    const auto nr = dienste().letzte_anfrage<o2_session::MGibNetzRechtAnfrage>("gib_netz_recht");
    EXPECT_EQ(nr.netz_id(), 11u);
    EXPECT_EQ(nr.grp_id(), 12u);

    o2_session::MDarfAntwort darf;
    darf.set_ret(true);
    dienste().antworte("bdarf_sschreiben", darf);
    bool d = false;
    EXPECT_TRUE(f.bdarf_sschreiben(13, d));
    EXPECT_TRUE(d);
    EXPECT_EQ(dienste().letzte_anfrage<o2_session::MDarfAnfrage>("bdarf_sschreiben").netz_id(), 13u);
    // d is true from the call before, so the false below was really written. The return value says
    // that an answer came, the output what it says: a refused right is still a successful call.
    EXPECT_TRUE(f.bdarf_lesen(14, d));  // empty answer: ret false
    EXPECT_FALSE(d);

    o2_session::MGruppeVorAntwort gruppe;
    gruppe.set_ncount(6);
    dienste().antworte("aclright_ngruppe_vorhanden", gruppe);
    EXPECT_TRUE(f.aclright_ngruppe_vorhanden(15, r));
    EXPECT_EQ(r, 6);
}

TEST_F(AnmeldeFassade, KennwortaenderungSchicktBeideKennwoerterAlsMetadaten)
{
    o2_login::MPasswdAendernAntwort antwort;
    antwort.set_errmsg("zu kurz");
    dienste().antworte("passwd_aendern", antwort);
    CQString fehler;
    // The new password comes first, the old one last. Semicolon and umlauts show that both pass
    // through unchanged.
    EXPECT_TRUE(f.passwd_aendern(CQString("neu;ß"), 5, CQString("älter"), fehler));
    // The server's refusal is no failed call: the function returns true and the reason stands in
    // the last argument. Callers have to look at both.
    EXPECT_EQ(fehler, "zu kurz");
    const auto a = dienste().letzte_anfrage<o2_login::MPasswdAendernAnfrage>("passwd_aendern");
    // The message carries no password in any form.
    EXPECT_EQ(a.enc_passwd(), "");
    EXPECT_EQ(a.user_id(), 5);
    // gRPC allows arbitrary bytes only under keys ending in "-bin"; plain metadata values are
    // limited to printable ASCII, which the UTF-8 bytes of an umlaut are not.
    const auto md = dienste().letzte_metadaten("passwd_aendern");
    ASSERT_EQ(md.count("kennwort-bin"), 1u);
    // UTF-8 for "ä" is C3 A4. The escape ends at the "l", which is no hex digit; a letter from a
    // to f there would be read as part of it.
    EXPECT_EQ(md.find("kennwort-bin")->second, "\xc3\xa4lter");
    ASSERT_EQ(md.count("kennwort-neu-bin"), 1u);
    EXPECT_EQ(md.find("kennwort-neu-bin")->second, "neu;\xc3\x9f");
}

TEST_F(AnmeldeFassade, SitzungMitNeuerIdKennwortUndWerten)
{
    // Nothing hands these variables to makeSession; that they exist is enough for them to be sent.
    // The flag at the end marks a value to be masked, and LOCAL_ONLY keeps a variable out of the
    // request.
    static CQStringSteuer verborgen(CQString("/Test/Anmeldung/Kennwort"), "", 3, CQString(""), true);
    static CQStringSteuer offen(CQString("/Test/Anmeldung/Text"), "", 3, CQString(""), false);
    static CVariableSteuer<int> lokal("/Test/Anmeldung/Lokal", 0, LOCAL_ONLY, "");
    static CVariableSteuer<EBool> ja("/Test/Anmeldung/Ja", E_NEIN, 3, "");
    CSessionVars& sv = CSessionVars::gib_instanz();
    sv.setze_modus_wert(0);
    verborgen.setze_wert(std::string("geheim"));
    offen.setze_wert(std::string("sichtbar"));
    ja.setze_wert(E_JA);
    sv.setze_modus_wert(2);
    // There is no value field for a date, so this one tests what happens to a type that cannot be
    // sent.
    sv.setze_sessionvar(QStringLiteral("Test/Datum"), QVariant(QDate(2024, 5, 6)));
    sv.setze_sessionvar(QStringLiteral("Test/Zahl"), QVariant(12));
    sv.setze_sessionvar(QStringLiteral("CUserMan/gruppenid"), QVariant(1));
    // Starts as false, so the true expected after the call must come from makeSession.
    sv.setze_session_aktiv(false);

    const std::string alt = CClientVerbindung::gib_instanz().gib_session_id();
    ASSERT_TRUE(f.makeSession(CQString("anna"), 5, CQString("pc1"), CQString("Pässwort")));
    const std::string neu = CClientVerbindung::gib_instanz().gib_session_id();
    EXPECT_NE(neu, alt);
    EXPECT_TRUE(sv.gib_session_aktiv());
    const auto md = dienste().letzte_metadaten("makeSession");
    // The call itself already carries the new id, so the id has to be changed before the request
    // goes out, not after the answer.
    EXPECT_TRUE(hat_session_id(md, neu));
    ASSERT_EQ(md.count("kennwort-bin"), 1u);
    EXPECT_EQ(md.find("kennwort-bin")->second, "P\xc3\xa4sswort");

    const auto a = dienste().letzte_anfrage<o2_session::MMakeSessionAnfrage>("makeSession");
    EXPECT_EQ(a.anwender(), "anna");
    EXPECT_EQ(a.user_id(), 5);
    EXPECT_EQ(a.hostname(), "pc1");
    // Maps make the entries reachable by key. Reading a missing key with [] gives an empty entry
    // instead of an error, hence the count checks.
    std::map<std::string, o2_session::MSteuerVariant> steuer;
    for (const auto& v : a.steuervars()) steuer[v.schluessel()] = v;
    ASSERT_EQ(steuer.count("/Test/Anmeldung/Kennwort"), 1u);
    // The mask has seven characters and "geheim" six, so it does not follow the length of the
    // value.
    EXPECT_EQ(steuer["/Test/Anmeldung/Kennwort"].strval(), "*******");
    EXPECT_EQ(steuer["/Test/Anmeldung/Text"].strval(), "sichtbar");
    EXPECT_TRUE(steuer["/Test/Anmeldung/Ja"].boolval());
    EXPECT_EQ(steuer.count("/Test/Anmeldung/Lokal"), 0u);
    // Looks through all control variables, so the secret may not turn up under another key either.
    for (const auto& v : a.steuervars()) EXPECT_NE(v.strval(), "geheim") << v.schluessel();
    std::map<std::string, o2_session::MSessionVariant> session;
    for (const auto& v : a.sessionvars()) session[v.schluessel()] = v;
    ASSERT_EQ(session.count("Test/Datum"), 1u);
    EXPECT_TRUE(session["Test/Datum"].valid());
    // The date is listed and marked valid but carries no value; the receiver must be ready for
    // valid entries without one.
    EXPECT_EQ(session["Test/Datum"].value_case(), o2_session::MSessionVariant::VALUE_NOT_SET);
    EXPECT_EQ(session["Test/Zahl"].intval(), 12);
    // This key is held back although it was set like the two others.
    EXPECT_EQ(session.count("CUserMan/gruppenid"), 0u);

    // A failed call keeps the new id; the flag stays as it was.
    sv.setze_session_aktiv(false);
    dienste().scheitere("makeSession");
    EXPECT_FALSE(f.makeSession(CQString("anna"), 5, CQString("pc1"), CQString("x")));
    EXPECT_NE(CClientVerbindung::gib_instanz().gib_session_id(), neu);
    // Even the failed call went out with the id that is now in force, so request and connection
    // agree.
    EXPECT_TRUE(hat_session_id(dienste().letzte_metadaten("makeSession"),
                               CClientVerbindung::gib_instanz().gib_session_id()));
    EXPECT_FALSE(sv.gib_session_aktiv());
}

TEST_F(AnmeldeFassade, LoginUebernimmtDieWerteDesServers)
{
    static CVariableSteuer<int> zahl("/Test/Login/Zahl", 0, 3, "");
    static CVariableSteuer<EBool> ja("/Test/Login/Ja", E_NEIN, 3, "");
    static CQStringSteuer kennwort(CQString("/Test/Login/Kennwort"), "", 3, CQString(""), true);
    CSessionVars& sv = CSessionVars::gib_instanz();
    sv.setze_modus_wert(0);
    // The value the server's mask must not replace further down.
    kennwort.setze_wert(std::string("echt"));
    sv.setze_modus_wert(2);

    o2_login::MLoginAntwort antwort;
    antwort.set_login_ok(true);
    auto* sc = antwort.mutable_sc();
    // Sets what the entries have in common and returns the entry, so each line below picks the
    // value field that fits its type. The message keeps ownership of the entry.
    auto add = [&](const char* k) {
        auto* v = sc->add_steuervars();
        v->set_schluessel(k);
        v->set_valid(true);
        return v;
    };
    // Comes first on purpose: a key unknown here has to be passed over without stopping the
    // entries after it.
    add("/Test/Login/Unbekannt")->set_intval(1);
    add("/Test/Login/Zahl")->set_intval(17);
    add("/Test/Login/Ja")->set_boolval(true);
    // The server sends back only the mask. Taking it over would destroy the real password, so
    // "echt" must still be there after login.
    add("/Test/Login/Kennwort")->set_strval("*******");
    auto* s = sc->add_sessionvars();
    s->set_schluessel("Test/Login/Sitzung");
    s->set_valid(true);
    s->set_uintval(9);
    dienste().antworte("login", antwort);

    bool ok = false;
    ASSERT_TRUE(f.login(5, CQString("pc1"), ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(zahl.gib_wert(), 17);
    EXPECT_EQ(ja.gib_wert(), E_JA);
    EXPECT_EQ(kennwort.gib_wert(), "echt");
    // The number keeps its unsigned type on the way from uintval to the QVariant.
    EXPECT_EQ(sv.gib_self().gib_sessionvar(QStringLiteral("Test/Login/Sitzung")), QVariant(9u));
    const auto a = dienste().letzte_anfrage<o2_login::MLoginAnfrage>("login");
    EXPECT_EQ(a.user_id(), 5);
    EXPECT_EQ(a.hostname(), "pc1");
    EXPECT_EQ(dienste().anzahl("updateSessionVar"), 0);  // nothing echoed

    // Without sc nothing changes.
    antwort.clear_sc();
    // The changed message is registered again, so that the second login gets the answer without
    // sc.
    dienste().antworte("login", antwort);
    ASSERT_TRUE(f.login(5, CQString("pc1"), ok));
    // Still 17 from the first login: missing values mean no change, not a reset to the default 0.
    EXPECT_EQ(zahl.gib_wert(), 17);
}

}  // namespace
