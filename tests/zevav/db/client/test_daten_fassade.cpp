// The fault-service and user calls of the data facade.
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/db/client_verbindung.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/db/zevav_fassade.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"

#include "o2_login.pb.h"
#include "o2_zevav.pb.h"
#include "o2_zevav_kb.pb.h"

namespace {

// Each test talks to the facade through the one reference that gib_instanz() returns. What comes
// back is set on dienste() by the name of the remote method before the call, and the request that
// was sent is read from there afterwards. The object is not built anew for each test.
class DatenFassade : public ClientTest {
protected:
    CDatenFassade& f = CDatenFassade::gib_instanz();
};

// The year is fixed at 2023, so two keys built here differ only in their network number.
CSchluessel schluessel(const char* netz_nr)
{
    CSchluessel s;
    s.netz_nr = CQString(netz_nr);
    s.jahr = 2023;
    return s;
}

// Builds the record that the calls take as an argument: the key from schluessel() plus a database
// id, so that a test can find both again in the request.
std::shared_ptr<CGGDatensatz> netz(const char* netz_nr, int dbid)
{
    auto n = std::make_shared<CGGDatensatz>();
    n->schluessel = schluessel(netz_nr);
    n->setze_iddatenbank(dbid);
    return n;
}

// Makes each call once with every service failing. A call has to give its own error value, leave
// its output arguments as they were and write one debug line. The order of the calls matters,
// because the lines are compared one by one at the end.
TEST_F(DatenFassade, OhneAntwortFehlerwerte)
{
    dienste().scheitere_alle(true);
    CStoerung stoerung;
    stoerung.setze_gg(netz("N1", 3));
    unsigned dbid = 7;
    // The outputs start with values that an error path would hardly write by chance, so an
    // overwritten one shows up.
    int g = 1, r = 2, u = 3;
    std::vector<int> module{9};
    CQString kennwort("vorher");
    bool vorhanden = true;
    unsigned sitzung = 5;
    CTestMeldungen meldungen;
    EXPECT_EQ(f.gibStoerung(1), nullptr);
    EXPECT_EQ(f.holeNetz(1), nullptr);
    EXPECT_EQ(f.holeNetzViaSchluessel(schluessel("N1")), nullptr);
    // Two things are told apart here: the return value says whether the server answered, the
    // second argument holds what it said. Without an answer the argument keeps its earlier true.
    EXPECT_FALSE(f.istNetzVorhanden(schluessel("N1"), vorhanden));
    EXPECT_TRUE(vorhanden);
    EXPECT_EQ(f.gib_datensatz_basis(schluessel("N1")), nullptr);
    // No result is checked for this call. The sixth debug line below is what shows that it ran and
    // failed.
    f.verknuepfe_stoerung_mit_gg(schluessel("S"), schluessel("N1"));
    EXPECT_EQ(f.gib_vorhandene_stoerung(CQString("1"), netz("N1", 3), nullptr), nullptr);
    EXPECT_EQ(f.importXMLNetz(netz("N1", 3)), KEINE_ANTWORT_VOM_SERVER);
    EXPECT_EQ(f.importXMLInitStoer(stoerung, dbid), KEINE_ANTWORT_VOM_SERVER);
    EXPECT_EQ(dbid, 7u);
    EXPECT_EQ(f.importXMLStoer(stoerung, 4), KEINE_ANTWORT_VOM_SERVER);
    EXPECT_EQ(f.gibKBNetze(), nullptr);
    EXPECT_EQ(f.gibKBStoerungen(), nullptr);
    EXPECT_EQ(f.holeInit(CQString("anna"), g, r, u, module), "keine Antwort vom Server");
    // The three started as 1, 2 and 3, so 6 is the sum of untouched values.
    EXPECT_EQ(g + r + u, 6);
    EXPECT_EQ(module, std::vector<int>{9});
    EXPECT_FALSE(f.holeIstAnwender(CQString("anna")));
    EXPECT_TRUE(f.holeAnwenderListe(true, false).isEmpty());
    EXPECT_EQ(f.holeAnwenderKennwort(CQString("anna"), kennwort), "??");
    EXPECT_EQ(kennwort, "vorher");
    EXPECT_FALSE(f.logoff(3));
    EXPECT_FALSE(f.makeDBSession(sitzung));
    EXPECT_EQ(sitzung, 5u);
    const auto zeilen = meldungen.debug_zeilen();
    // One entry for each facade call above, in the same order, 18 in all. Just the beginning of a
    // line is compared, so the text after it may vary. A call added or moved above needs its entry
    // added or moved here.
    const std::vector<const char*> anfaenge = {
        "\"14\" :", "holeNetz(): ", "holeNetzViaSchluessel(): ", "istNetzVorhanden(): ", "gib_datensatz_basis(): ",
        "verknuepfe_stoerung_mit_gg(): ", "gib_vorhandene_stoerung(): ", "importXMLNetz(): ",
        "importXMLInitStoer((): ", "importXMLStoer(): ", "\"14\" :", "\"14\" :", "holeInit() :  \"14\"  :",
        "holeIstAnwender(): ", "holeAnwenderListe(): ", "holeAnwenderKennwort(): ", "logoff(): ",
        "makeDBSession(): "};
    // The loop runs over zeilen but also indexes anfaenge. With unequal sizes it could read past
    // the end, so the test stops here instead of going on.
    ASSERT_EQ(zeilen.size(), anfaenge.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        EXPECT_TRUE(zeilen[i].startsWith(QString::fromUtf8(anfaenge[i]))) << zeilen[i].toStdString();
}

// Holds which calls carry the session id in their metadata. The four user queries go out without
// it; logoff, makeDBSession and gibNetz must send it.
TEST_F(DatenFassade, MetadatenNurNachEinerSitzung)
{
    unsigned sitzung = 0;
    CQString kennwort;
    // Read before the first call and compared after the last one. The test therefore also expects
    // that logoff() and makeDBSession() leave the id of the connection as it is, since holeNetz()
    // runs after both.
    const std::string id = CClientVerbindung::gib_instanz().gib_session_id();
    int g = 0, r = 0, u = 0;
    std::vector<int> module;
    // The results of this and the following calls are ignored; they are made so that their
    // metadata can be looked up.
    f.holeInit(CQString("anna"), g, r, u, module);
    f.holeIstAnwender(CQString("anna"));
    f.holeAnwenderListe(true, true);
    f.holeAnwenderKennwort(CQString("anna"), kennwort);
    f.logoff(4);
    f.makeDBSession(sitzung);
    f.holeNetz(3);
    // These are the names of the remote methods, not of the facade's: holeInit() arrives as
    // gibInit, holeNetz() as gibNetz.
    for (const char* ohne : {"gibInit", "gibIstAnwender", "gibAnwenderListe", "gibAnwenderKennwort"})
        EXPECT_EQ(dienste().letzte_metadaten(ohne).count("session-id"), 0u) << ohne;
    for (const char* mit : {"logoff", "makeDBSession", "gibNetz"}) {
        const auto md = dienste().letzte_metadaten(mit);
        // Must stop the test on failure, because the next line dereferences the result of find()
        // without a check of its own.
        ASSERT_EQ(md.count("session-id"), 1u) << mit;
        EXPECT_EQ(md.find("session-id")->second, id);
    }
    EXPECT_EQ(dienste().letzte_anfrage<o2_login::MLogoffAnfrage>("logoff").user_id(), 4);
}

// Reads the same fault twice, first with its network in the answer and then without.
TEST_F(DatenFassade, GibStoerungMitUndOhneNetz)
{
    // The id 55 stands in stid and in st, the number in nummer and in b, so the checks below hold
    // whichever of the two the facade reads.
    o2_zevav::CStoerungAntwort antwort;
    antwort.set_stid(55);
    antwort.set_nummer("A-55");
    antwort.mutable_b()->set_fo("A-55");
    antwort.mutable_st()->set_fiddatenbank(55);
    antwort.mutable_gg()->mutable_b()->set_fiddatenbank(8);
    antwort.mutable_gg()->mutable_b()->mutable_schluessel()->set_netz_nr("N8");
    dienste().antworte("gibStoerung", antwort);
    CTestMeldungen meldungen;
    // gibStoerung() hands out a plain pointer that the caller has to delete; the unique_ptr takes
    // it over, and the later reset() frees the first fault.
    std::unique_ptr<CStoerung> s(f.gibStoerung(55));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_iddatenbank(), 55);
    EXPECT_EQ(s->gib_o(), "A-55");
    EXPECT_EQ(s->gib_netzid(), 8);
    ASSERT_NE(s->gib_netz(), nullptr);
    EXPECT_EQ(s->gib_netz()->gib_schluessel_wert().netz_nr, "N8");
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::CStoerungAnfrage>("gibStoerung").stid(), 55);
    // A successful call writes a line as well, unlike a failed one with the requested id in it.
    ASSERT_EQ(meldungen.debug_zeilen().size(), 1u);
    EXPECT_EQ(meldungen.debug_zeilen()[0], QStringLiteral("DB id:  55"));

    // The rest of the message stays filled. A missing gg must lead to the id -1 and a null
    // network, not to an empty network record.
    antwort.clear_gg();
    dienste().antworte("gibStoerung", antwort);
    s.reset(f.gibStoerung(55));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_netzid(), -1);
    EXPECT_EQ(s->gib_netz(), nullptr);
}

TEST_F(DatenFassade, NetzeUndBasis)
{
    o2_zevav::MNetzAntwort antwort;
    antwort.mutable_b()->set_fiddatenbank(21);
    antwort.mutable_b()->mutable_schluessel()->set_netz_nr("N21");
    // An error text beside a filled record does not hold the record back: both calls below must
    // still return it.
    antwort.set_errmsg("wird nicht gelesen");
    dienste().antworte("gibNetz", antwort);
    dienste().antworte("gibNetzViaSchluessel", antwort);
    auto n = f.holeNetz(21);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->gib_iddatenbank(), 21);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::CNetzAnfrage>("gibNetz").dbid(), 21);
    n = f.holeNetzViaSchluessel(schluessel("N21"));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->gib_schluessel_wert().netz_nr, "N21");
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MNetzAnfrageSchluessel>("gibNetzViaSchluessel").schluessel().netz_nr(),
              "N21");

    o2_zevav::MGibDatensatzBasisAntwort basis;
    // The answer says "not found" and yet carries the id 4, which must not be taken over. Callers
    // can thus tell three results apart: null without an answer, a record with -1 when nothing was
    // found, and a record with the id otherwise.
    basis.set_found(false);
    basis.mutable_b()->set_fiddatenbank(4);
    dienste().antworte("gib_datensatz_basis", basis);
    auto b = f.gib_datensatz_basis(schluessel("N4"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gib_iddatenbank(), -1);  // not found: as constructed
    basis.set_found(true);
    dienste().antworte("gib_datensatz_basis", basis);
    b = f.gib_datensatz_basis(schluessel("N4"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gib_iddatenbank(), 4);

    o2_zevav::MIstNetzVorhandenAntwort vor;
    vor.set_vor(true);
    dienste().antworte("istNetzVorhanden", vor);
    // Starts as the opposite of the answer, so the true below can only come from the call.
    bool vorhanden = false;
    EXPECT_TRUE(f.istNetzVorhanden(schluessel("N4"), vorhanden));
    EXPECT_TRUE(vorhanden);
}

TEST_F(DatenFassade, VorhandeneStoerungMitUndOhneAusnahme)
{
    // Without a fault to leave out, null is a valid third argument. The result here is null as
    // well, but the request was sent and is checked next.
    EXPECT_EQ(f.gib_vorhandene_stoerung(CQString("S1"), netz("N1", 1), nullptr), nullptr);
    auto a = dienste().letzte_anfrage<o2_zevav::MGibVorhStoerAnfrage>("gib_vorhandene_stoerung");
    EXPECT_EQ(a.nummer(), "S1");
    EXPECT_EQ(a.nschluessel().netz_nr(), "N1");
    EXPECT_FALSE(a.has_sschluessel());

    // The fault left out shares its network's key with every other fault
    // there: the key is not sent, the answer is left out by its row.
    o2_zevav::MGibVorhStoerAntwort antwort;
    antwort.mutable_stoer()->mutable_b()->set_fo("S1");
    antwort.mutable_stoer()->mutable_st()->set_fiddatenbank(12);
    // The answer names row 12. A fault left out with -1 or with 7 is a different row, so the
    // answer is returned; with 12 it is the very same fault and the result is null.
    const struct {
        int eigene_zeile;
        bool gefunden;
    } faelle[] = {{-1, true}, {7, true}, {12, false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.eigene_zeile);
        CStoerung ausser;
        // The key is the same in all three cases, so only the row can make the difference.
        ausser.setze_schluessel(schluessel("N1"));
        ausser.setze_iddatenbank(fall.eigene_zeile);
        dienste().antworte("gib_vorhandene_stoerung", antwort);
        std::unique_ptr<CStoerung> s(f.gib_vorhandene_stoerung(CQString("S1"), netz("N1", 1), &ausser));
        a = dienste().letzte_anfrage<o2_zevav::MGibVorhStoerAnfrage>("gib_vorhandene_stoerung");
        EXPECT_FALSE(a.has_sschluessel());
        ASSERT_EQ(s != nullptr, fall.gefunden);
        // Null was the expected result in this case, and there is nothing to look into.
        if (!s) continue;
        EXPECT_EQ(s->gib_o(), "S1");
        EXPECT_EQ(s->gib_iddatenbank(), 12);
    }
}

TEST_F(DatenFassade, XmlImport)
{
    CStoerung stoerung;
    stoerung.setze_o(CQString("X1"));
    unsigned dbid = 0;
    o2_zevav::MImportXMLInitStoerAntwort init;
    init.set_dbid(301);
    dienste().antworte("importXMLInitStoer", init);
    // An empty text means success. The new row comes back through dbid, which the next step hands
    // to importXMLStoer() as 301.
    EXPECT_EQ(f.importXMLInitStoer(stoerung, dbid), CQString());
    EXPECT_EQ(dbid, 301u);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MImportXMLInitStoerAnfrage>("importXMLInitStoer").stoer().b().fo(),
              "X1");
    init.set_errmsg("Jahr gesperrt");
    dienste().antworte("importXMLInitStoer", init);
    // The server's text reaches the caller unchanged.
    EXPECT_EQ(f.importXMLInitStoer(stoerung, dbid), "Jahr gesperrt");

    // Without a network record the fault is not sent, and the caller hears it.
    const CQString ohne_netz = f.importXMLStoer(stoerung, 301);
    EXPECT_FALSE(ohne_netz.isEmpty());
    // The server was never asked, so the message must not claim that it failed to answer.
    EXPECT_NE(ohne_netz, KEINE_ANTWORT_VOM_SERVER);
    EXPECT_EQ(dienste().anzahl("importXMLStoer"), 0);

    // With a network record set, the same call goes through. The request then carries two ids that
    // must not be mixed up: 301 for the fault's row and 50 for its network.
    stoerung.setze_gg(netz("N5", 50));
    EXPECT_EQ(f.importXMLStoer(stoerung, 301), CQString());
    const auto a = dienste().letzte_anfrage<o2_zevav::MImportXMLStoerAnfrage>("importXMLStoer");
    EXPECT_EQ(a.dbid(), 301);
    EXPECT_EQ(a.ggb().fiddatenbank(), 50);
    EXPECT_EQ(a.stoer().b().fo(), "X1");

    o2_zevav::MImportXMLNetzAntwort n;
    n.set_errmsg("unvollständig");
    dienste().antworte("importXMLNetz", n);
    EXPECT_EQ(f.importXMLNetz(netz("N6", 60)), "unvollständig");
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MImportXMLNetzAnfrage>("importXMLNetz").netz().b().fiddatenbank(),
              60);
}

TEST_F(DatenFassade, Baeume)
{
    // The server does answer here, but without a tree. The facade returns null for that just as it
    // does for no answer, so the result alone does not tell the two apart.
    o2_zevav::MKBNetzeAntwort leer;
    dienste().antworte("gibKBNetze", leer);
    EXPECT_EQ(f.gibKBNetze(), nullptr);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MKBNetzeAnfrage>("gibKBNetze").session_id(), "");
    o2_zevav::MKBStoerungenAntwort baum;
    baum.mutable_item_tree()->set_text("2023");
    dienste().antworte("gibKBStoerungen", baum);
    const auto b = f.gibKBStoerungen();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->item_tree().text(), "2023");
    // The two tree requests fill this field differently, so the expectation for one does not fit
    // the other.
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MKBStoerungenAnfrage>("gibKBStoerungen").session_id(), "-1");
}

TEST_F(DatenFassade, Anwenderabfragen)
{
    o2_login::MInitAnwort init;
    init.set_gruppenid(3);
    init.set_acright(4);
    init.set_user_id(5);
    init.add_module_rights(1);
    init.add_module_rights(7);
    dienste().antworte("gibInit", init);
    int g = 0, r = 0, u = 0;
    // The 99 must be gone afterwards: the list is replaced by the answer, not extended to 99, 1,
    // 7.
    std::vector<int> module{99};
    EXPECT_EQ(f.holeInit(CQString("anna"), g, r, u, module), CQString());
    // Three different numbers show the order of the outputs: group 3 first, then the right 4, then
    // the user id 5.
    EXPECT_EQ(std::vector<int>({g, r, u}), std::vector<int>({3, 4, 5}));
    EXPECT_EQ(module, (std::vector<int>{1, 7}));
    EXPECT_EQ(dienste().letzte_anfrage<o2_login::MInitAnfrage>("gibInit").user(), "anna");
    // The ids and rights stay filled in the message. A non-empty errmsg alone decides what the
    // call returns.
    init.set_errmsg("Fehler beim Zugriff auf Benutzerdaten");
    dienste().antworte("gibInit", init);
    EXPECT_EQ(f.holeInit(CQString("anna"), g, r, u, module), "Fehler beim Zugriff auf Benutzerdaten");

    o2_login::MAnwKennw kennwort;
    kennwort.set_anw_kennwort("****");
    dienste().antworte("gibAnwenderKennwort", kennwort);
    CQString k;
    EXPECT_EQ(f.holeAnwenderKennwort(CQString("anna"), k), "??");
    EXPECT_EQ(k, "****");

    o2_login::MAnwListeAntwort liste;
    liste.add_anw_liste("b");
    liste.add_anw_liste("a");
    dienste().antworte("gibAnwenderListe", liste);
    // The names are given out of alphabetical order on purpose of the check: the facade must keep
    // the server's order.
    EXPECT_EQ(f.holeAnwenderListe(true, false), (QStringList{"b", "a"}));
    const auto l = dienste().letzte_anfrage<o2_login::MAnwListeAnfrage>("gibAnwenderListe");
    // The two flags were passed with different values, so swapped fields would show.
    EXPECT_TRUE(l.modul());
    EXPECT_FALSE(l.gruppe());

    o2_login::MIstAnwenderAntwort ist;
    ist.set_ist_anw(true);
    dienste().antworte("gibIstAnwender", ist);
    EXPECT_TRUE(f.holeIstAnwender(CQString("anna")));

    o2_login::MMakeDBSessionAntwort db;
    db.set_session_id(4711);
    dienste().antworte("makeDBSession", db);
    unsigned sitzung = 0;
    EXPECT_TRUE(f.makeDBSession(sitzung));
    EXPECT_EQ(sitzung, 4711u);
    // No answer was set for logoff; that the call went through is enough for true.
    EXPECT_TRUE(f.logoff(2));
}

}  // namespace
