// The wrappers of the electricity service: what each call sends, how the
// answer reaches the caller, and what the caller gets without an answer.
#include "tests/zevav/db/client/testdienste.h"

#include "zevav/db/client_verbindung.h"
#include "zevav/db/zevav_fassade.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"

#include "foundation/widgets/czeitvdn.h"

#include "o2_ux_zevav.pb.h"

namespace {

// The evunummer is fixed, so the tests vary network and year alone and can find both again in the
// request.
CSchluessel schluessel(const char* netz_nr, uint32_t jahr)
{
    CSchluessel s;
    s.evunummer = CQString("10001");
    s.netz_nr = CQString(netz_nr);
    s.jahr = jahr;
    return s;
}

class ZevavFassade : public ClientTest {
protected:
    // The wrapper is a single shared instance; what differs from test to test is the answers
    // prepared in the service.
    CZevavFassade& f = CZevavFassade::gib_instanz();
};

// One table runs the wrappers against a service that fails throughout. An entry sets its outputs
// to recognisable values, makes the call and returns true only if the failure value came back and
// the outputs are unchanged.
TEST_F(ZevavFassade, OhneAntwortFehlerwertUnveraenderteAusgabenUndEineZeile)
{
    dienste().scheitere_alle(true);
    CGGDatensatz netz;
    CStoerung stoerung;
    const CSchluessel k = schluessel("N1", 2023);
    const CZeitVDN zeit(2023);
    // The functions capture the records, the key and the time above by reference, so the table
    // must not outlive this test body.
    struct Fall {
        const char* zeile;  // start of the debug line
        std::function<bool()> aufruf;  // true: failure value and outputs as they were
    };
    // The beginnings are compared character by character. LeseNetz, lockStoerung,
    // loescheLockStoerung and neueStoerung write no method name, and SyncStoerung has two blanks
    // before the colon; tidying the text in the wrapper breaks the comparison here.
    const std::vector<Fall> faelle = {
        {"\"14\" :", [&] {
             // True, 5 and 6 differ from what an empty answer would yield (false and 0), so
             // copying one into the outputs would be noticed.
             bool l = true, m = true;
             int fehler = 5, zahl = 6;
             return f.LeseNetz(k, zeit, true, l, m, &fehler, &zahl) == KEINE_ANTWORT_VOM_SERVER && l && m &&
                    fehler == 5 && zahl == 6;
         }},
        {"gibNetzID():  \"14\" :", [&] {
             // This kind of wrapper reports the failure by returning false; the id keeps its 42
             // and must not be used by the caller.
             int id = 42;
             return !f.gibNetzID(k, id) && id == 42;
         }},
        {"neuesNetz():  \"14\" :", [&] {
             // The wrapper does not fill in a text for a lost answer. A caller that looks at the
             // text alone would miss the failure.
             CQString t("vorher");
             return !f.neuesNetz(netz, t) && t == "vorher";
         }},
        {"SchreibeNetzPrivat():  \"14\" :", [&] {
             CQString t("vorher");
             return !f.SchreibeNetzPrivat(netz, true, true, t) && t == "vorher";
         }},
        {"loescheNetz():  \"14\" :", [&] {
             CQString t("vorher");
             return !f.loescheNetz(true, true, netz, t) && t == "vorher";
         }},
        {"schreibberechtigungNetz():  \"14\" :", [&] {
             bool l = true, t = true;
             // The name is input and output at once: it is sent along and may be replaced by the
             // answer, but not by a failure.
             CQString n("ich"), m("vorher");
             return !f.schreibberechtigungNetz(3, true, l, t, n, m) && l && t && n == "ich" && m == "vorher";
         }},
        {"LeseEineStoerung():  \"14\" :", [&] {
             bool l = true, m = true;
             // The pointer itself is the output. It must still point to the same record, in
             // contrast to an answer with ok false, which sets it to null.
             CStoerung* s = &stoerung;
             CQString t("vorher");
             return !f.LeseEineStoerung(3, zeit, true, l, m, s, t) && s == &stoerung && l && m && t == "vorher";
         }},
        {"\"14\" :", [&] {
             bool l = true, m = true;
             return f.lockStoerung(3, l, m) == KEINE_ANTWORT_VOM_SERVER && l && m;
         }},
        {"\"14\" :", [&] { return f.loescheLockStoerung(3) == KEINE_ANTWORT_VOM_SERVER; }},
        {"\"14\" :", [&] { return f.neueStoerung(stoerung) == KEINE_ANTWORT_VOM_SERVER; }},
        {"SchreibeStoerung():  \"14\" :",
         [&] { return f.SchreibeStoerung(stoerung, true, 4, true) == KEINE_ANTWORT_VOM_SERVER; }},
        {"SyncStoerung():  \"14\"  :", [&] { return f.SyncStoerung(stoerung) == KEINE_ANTWORT_VOM_SERVER; }},
        {"loescheStoerung():  \"14\" :", [&] {
             CQString t("vorher");
             return !f.loescheStoerung(3, zeit, true, t) && t == "vorher";
         }},
        {"readVU():  \"14\" :", [&] {
             CQString t("vorher");
             return !f.readVU(stoerung, t) && t == "vorher";
         }},
        {"neuesNetzPrivat():  \"14\" :", [&] {
             CQString t("vorher");
             return !f.neuesNetzPrivat(netz, true, t) && t == "vorher";
         }},
        {"holeAuswertungsjahre():  \"14\" :", [&] {
             // The three calls starting with "hole" return a text of their own instead of the
             // general one, and the set keeps its 1.
             std::set<int> j{1};
             return f.holeAuswertungsjahre(j) == "Auswertungsjahre konnten nicht gelesen werden." &&
                    j == std::set<int>{1};
         }},
        {"holeEvuMap():  \"14\" :", [&] {
             std::map<CQString, CQString> m;
             return f.holeEvuMap(m, 2023) == "EVU Map konnte nicht gelesen werden." && m.empty();
         }},
        {"holeSpannungsgruppen():  \"14\" :", [&] {
             std::set<int> g;
             return f.holeSpannungsgruppen(g, 2023, 1) == "Spannungsgruppen konnten nicht gelesen werden." &&
                    g.empty();
         }},
        {"gib_netz_liste():  \"14\" :", [&] {
             // ids goes out and comes back; after a failure the caller still has its selection {1,
             // 2} and its old texts.
             std::set<int> ids{1, 2};
             std::set<CQString> texte{CQString("a")};
             CQString t("vorher");
             return !f.gib_netz_liste(true, CQString("2023"), ids, texte, t) && ids == std::set<int>{1, 2} &&
                    texte.size() == 1 && t == "vorher";
         }},
        {"gib_jahr_liste():  \"14\" :", [&] {
             std::set<CQString> texte{CQString("a")};
             CQString t("vorher");
             return !f.gib_jahr_liste(texte, t) && texte.size() == 1 && t == "vorher";
         }},
        {"netzfilter_aktiv():  \"14\" :", [&] { return !f.netzfilter_aktiv(true); }},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        // A new collector per case, created before the call, so the lines found belong to this
        // call alone.
        CTestMeldungen meldungen;
        // The index names the case, because several entries share the same beginning of the debug
        // line.
        EXPECT_TRUE(faelle[i].aufruf()) << "Fall " << i;
        const auto zeilen = meldungen.debug_zeilen();
        // Fatal, as the next lines read the first element. Exactly one line also means that a
        // failure is not logged twice.
        ASSERT_EQ(zeilen.size(), 1u) << "Fall " << i;
        EXPECT_TRUE(zeilen[0].startsWith(QString::fromUtf8(faelle[i].zeile))) << "Fall " << i << ": "
                                                                                << zeilen[0].toStdString();
        // The end of the line is the error text of the service, so the cause reaches the log even
        // where the caller gets just false.
        EXPECT_TRUE(zeilen[0].endsWith(QStringLiteral("\"Testdienst nicht erreichbar\""))) << i;
    }
    // One call per case: none gives up before asking, and none tries a second time.
    EXPECT_EQ(dienste().anzahl(), static_cast<int>(faelle.size()));
}

// Two answers in a row: one with the fields filled and the optional counters asked for, one
// without errmsg and without counters.
TEST_F(ZevavFassade, LeseNetzSendetUndLiest)
{
    o2_zevav::MLeseNetzAntwort antwort;
    antwort.set_islocked(true);
    antwort.set_modified(true);
    antwort.set_fehler_db_netze(3);
    antwort.set_zahl_netze(9);
    antwort.set_errmsg("gesperrt von X");
    dienste().antworte("LeseNetz", antwort);
    bool l = false, m = false;
    int fehler = 0, zahl = 0;
    // The parts of the time differ from one another, so a mix-up shows: the third value arrives as
    // the year 2023, the fifth as the minute 4.
    EXPECT_EQ(f.LeseNetz(schluessel("N1", 2023), CZeitVDN(1, 2, 2023, 3, 4, 5, 0), true, l, m, &fehler, &zahl),
              "gesperrt von X");
    EXPECT_TRUE(l);
    EXPECT_TRUE(m);
    EXPECT_EQ(fehler, 3);
    EXPECT_EQ(zahl, 9);
    const auto a = dienste().letzte_anfrage<o2_zevav::MLeseNetzAnfrage>("LeseNetz");
    EXPECT_EQ(a.schluessel().netz_nr(), "N1");
    EXPECT_EQ(a.schluessel().jahr(), 2023u);
    EXPECT_EQ(a.zeitletzteaenderung().fjahr(), 2023);
    EXPECT_EQ(a.zeitletzteaenderung().fminute(), 4);
    EXPECT_TRUE(a.setlock());
    const auto md = dienste().letzte_metadaten("LeseNetz");
    // A key may occur more than once in call metadata, so the count is checked before the value;
    // the session must be sent exactly once.
    ASSERT_EQ(md.count("session-id"), 1u);
    EXPECT_EQ(md.find("session-id")->second, CClientVerbindung::gib_instanz().gib_session_id());

    // Without the optional outputs; an empty errmsg is the empty text.
    antwort.clear_errmsg();
    dienste().antworte("LeseNetz", antwort);
    // The counters are left out here, so the wrapper must cope without a place to write them to. A
    // missing errmsg becomes the empty text.
    EXPECT_EQ(f.LeseNetz(schluessel("N1", 2023), CZeitVDN(), false, l, m), CQString());
}

// The answer's fields can be absent, which is different from holding false or an empty text.
// Absent fields must leave the caller's values alone.
TEST_F(ZevavFassade, SchreibberechtigungNimmtNurGesetzteFelder)
{
    struct Fall {
        bool found;
        // An empty optional means that the field is not set in the answer.
        std::optional<bool> lock, trylock;
        std::optional<std::string> namelock, errmsg;
        const char* meldung;
        bool lock_danach, trylock_danach;
        const char* namelock_danach;
    };
    // Not found without errmsg gives the wrapper's own text; with errmsg the server's "belegt"
    // wins. Found without errmsg keeps "vorher", while an errmsg that is set but empty replaces it
    // with "". In the same way lock stays true unless the answer brings a value.
    const Fall faelle[] = {
        {false, {}, {}, {}, {}, "Netz nicht gefunden", true, true, "ich"},
        {false, {}, {}, {}, std::string("belegt"), "belegt", true, true, "ich"},
        {true, false, false, std::string("du"), {}, "vorher", false, false, "du"},
        {true, {}, false, {}, std::string(""), "", true, false, "ich"},
    };
    for (const auto& fall : faelle) {
        o2_zevav::MSchreibbNetzAntwort antwort;
        antwort.set_found(fall.found);
        // Set under a condition, because even setting false would make the field present and
        // change the case.
        if (fall.lock) antwort.set_lock(*fall.lock);
        if (fall.trylock) antwort.set_trylock_success(*fall.trylock);
        if (fall.namelock) antwort.set_namelock(*fall.namelock);
        if (fall.errmsg) antwort.set_errmsg(*fall.errmsg);
        dienste().antworte("schreibberechtigungNetz", antwort);
        // Fresh start values per round: true, true, "ich" and "vorher" are what an untouched
        // output must still show.
        bool lock = true, trylock = true;
        CQString namelock("ich"), meldung("vorher");
        // True even when the network was not found: the return value says that an answer came, the
        // outcome is in the text.
        EXPECT_TRUE(f.schreibberechtigungNetz(17, true, lock, trylock, namelock, meldung));
        EXPECT_EQ(meldung, fall.meldung);
        EXPECT_EQ(lock, fall.lock_danach);
        EXPECT_EQ(trylock, fall.trylock_danach);
        EXPECT_EQ(namelock, fall.namelock_danach);
    }
    // The request of the last round. It also shows that the caller's name "ich" is sent, not just
    // overwritten on return.
    const auto a = dienste().letzte_anfrage<o2_zevav::MSchreibbNetzAnfrage>("schreibberechtigungNetz");
    EXPECT_EQ(a.dbid(), 17);
    EXPECT_TRUE(a.modus());
    EXPECT_EQ(a.namelock(), "ich");
}

// Builds an answer with a fault and, if wanted, its network. The ids differ (77 for the fault, 12
// for the network), so a test notices when one is taken for the other.
o2_zevav::MLeseEineStoerungAntwort stoerungsantwort(bool mit_netz)
{
    o2_zevav::MLeseEineStoerungAntwort antwort;
    antwort.set_ok(true);
    antwort.set_islocked(true);
    antwort.set_modified(true);
    antwort.mutable_stoer()->mutable_b()->set_fo("ST-1");
    antwort.mutable_stoer()->mutable_b()->mutable_fschluessel()->set_netz_nr("N7");
    antwort.mutable_stoer()->mutable_st()->set_fiddatenbank(77);
    // Left out, the network part is absent from the answer; touching it through a mutable_
    // accessor would already create it.
    if (mit_netz) {
        antwort.mutable_netz()->mutable_b()->set_fiddatenbank(12);
        antwort.mutable_netz()->mutable_b()->mutable_schluessel()->set_netz_nr("N7");
    }
    return antwort;
}

TEST_F(ZevavFassade, LeseEineStoerungBautStoerungUndNetz)
{
    dienste().antworte("LeseEineStoerung", stoerungsantwort(true));
    bool l = false, m = false;
    CStoerung* s = nullptr;
    CQString fehler("vorher");
    ASSERT_TRUE(f.LeseEineStoerung(77, CZeitVDN(2023), true, l, m, s, fehler));
    ASSERT_NE(s, nullptr);
    // The wrapper hands out a newly built record through a plain pointer, and the caller has to
    // free it.
    std::unique_ptr<CStoerung> stoerung(s);
    EXPECT_TRUE(l);
    EXPECT_TRUE(m);
    EXPECT_EQ(stoerung->gib_o(), "ST-1");
    EXPECT_EQ(stoerung->gib_iddatenbank(), 77);
    ASSERT_NE(stoerung->gib_netz(), nullptr);
    EXPECT_EQ(stoerung->gib_netz()->gib_schluessel_wert().netz_nr, "N7");
    // The 12 comes from the network part of the answer and not from the fault, whose id is 77.
    EXPECT_EQ(stoerung->gib_netzid(), 12);
    EXPECT_EQ(fehler, "vorher");  // errmsg absent
    const auto a = dienste().letzte_anfrage<o2_zevav::MLeseEineStoerungAnfrage>("LeseEineStoerung");
    EXPECT_EQ(a.dbid(), 77);
    EXPECT_TRUE(a.setlock());
    EXPECT_EQ(a.zeitletzteaenderung().fjahr(), 2023);
}

TEST_F(ZevavFassade, LeseEineStoerungOhneNetzUndOhneOk)
{
    dienste().antworte("LeseEineStoerung", stoerungsantwort(false));
    bool l = false, m = false;
    CStoerung* s = nullptr;
    CQString fehler;
    ASSERT_TRUE(f.LeseEineStoerung(77, CZeitVDN(), false, l, m, s, fehler));
    std::unique_ptr<CStoerung> stoerung(s);
    ASSERT_NE(stoerung, nullptr);
    // The fault's key names N7 here too, but without a network part there is neither a network nor
    // an id: nothing is looked up from the key.
    EXPECT_EQ(stoerung->gib_netzid(), -1);
    EXPECT_EQ(stoerung->gib_netz(), nullptr);

    // Fault, network and both flags are still filled in; ok alone decides that they are ignored.
    auto nicht_ok = stoerungsantwort(true);
    nicht_ok.set_ok(false);
    nicht_ok.set_errmsg("gesperrt");
    dienste().antworte("LeseEineStoerung", nicht_ok);
    // An object on the stack as the previous target: the wrapper has to set the pointer to null
    // without deleting what it pointed to.
    CStoerung platzhalter;
    s = &platzhalter;
    l = m = false;
    // The call itself succeeded, hence true. That nothing was read shows in the null pointer and
    // the text, so callers have to check the pointer as well.
    EXPECT_TRUE(f.LeseEineStoerung(77, CZeitVDN(), false, l, m, s, fehler));
    EXPECT_EQ(s, nullptr);
    // Both flags are true in the answer, yet they stay false: without ok they are not taken over.
    EXPECT_FALSE(l);
    EXPECT_FALSE(m);
    EXPECT_EQ(fehler, "gesperrt");
}

// The writing wrappers accept the base type but can send only the full record. With a mere base
// object they return false before asking the server.
TEST_F(ZevavFassade, NetzSchreibenNurMitVollemDatensatz)
{
    CGGDatensatzBasis basis;
    CQString fehler("vorher");
    CTestMeldungen meldungen;
    EXPECT_FALSE(f.neuesNetzPrivat(basis, true, fehler));
    EXPECT_FALSE(f.neuesNetz(basis, fehler));
    EXPECT_FALSE(f.SchreibeNetzPrivat(basis, true, false, fehler));
    EXPECT_EQ(dienste().anzahl(), 0);
    // No call and no debug line set this refusal apart from a lost answer, which writes one.
    EXPECT_TRUE(meldungen.debug_zeilen().empty());
    EXPECT_EQ(fehler, "vorher");

    CGGDatensatz netz;
    netz.schluessel = schluessel("N9", 2022);
    netz.setze_iddatenbank(5);
    o2_zevav::MNeuesNetzAntwort antwort;
    antwort.set_errmsg("doppelt");
    dienste().antworte("neuesNetzPrivat", antwort);
    // True with a text set: the answer arrived, and the refusal "doppelt" is in the text.
    EXPECT_TRUE(f.neuesNetzPrivat(netz, false, fehler));
    EXPECT_EQ(fehler, "doppelt");
    auto a = dienste().letzte_anfrage<o2_zevav::MNeuesNetzAnfrage>("neuesNetzPrivat");
    // The presence has to be checked separately, as an absent field also reads as false.
    // neuesNetzPrivat sends its false explicitly; neuesNetz further down leaves the field out.
    ASSERT_TRUE(a.has_block());
    EXPECT_FALSE(a.block());
    EXPECT_EQ(a.b().schluessel().netz_nr(), "N9");
    EXPECT_EQ(a.b().fiddatenbank(), 5);

    fehler = CQString("vorher");
    EXPECT_TRUE(f.neuesNetz(netz, fehler));  // errmsg absent: kept
    EXPECT_EQ(fehler, "vorher");
    EXPECT_FALSE(dienste().letzte_anfrage<o2_zevav::MNeuesNetzAnfrage>("neuesNetz").has_block());

    // The two flags are given opposite values, so exchanging them in the wrapper would fail the
    // next checks.
    EXPECT_TRUE(f.SchreibeNetzPrivat(netz, true, false, fehler));
    const auto s = dienste().letzte_anfrage<o2_zevav::MSchreibeNetzAnfrage>("SchreibeNetzPrivat");
    EXPECT_TRUE(s.strukturupdate());
    EXPECT_FALSE(s.unlock());
    EXPECT_EQ(s.b().schluessel().netz_nr(), "N9");
}

// The record is not sent for a deletion, only its id and what follows from its schema.
TEST_F(ZevavFassade, LoescheNetzSendetIdUndSchema)
{
    CGGDatensatz netz;
    netz.setze_iddatenbank(31);
    // Schema 3 has to arrive as ist_oesterreich true, schema 1 further down as false.
    netz.setze_schema(3);
    CQString fehler;
    EXPECT_TRUE(f.loescheNetz(true, false, netz, fehler));
    auto a = dienste().letzte_anfrage<o2_zevav::MLoescheNetzAnfrage>("loescheNetz");
    EXPECT_EQ(a.dbid(), 31);
    EXPECT_TRUE(a.mitstoerungen());
    EXPECT_FALSE(a.mitlockmechanismus());
    EXPECT_TRUE(a.ist_oesterreich());
    netz.setze_schema(1);
    // Both flags are turned round against the first call; here the schema is what gets checked.
    EXPECT_TRUE(f.loescheNetz(false, true, netz, fehler));
    EXPECT_FALSE(dienste().letzte_anfrage<o2_zevav::MLoescheNetzAnfrage>("loescheNetz").ist_oesterreich());
}

TEST_F(ZevavFassade, StoerungsaufrufeSendenDieStoerung)
{
    CStoerung stoerung;
    stoerung.setze_o(CQString("S-42"));
    stoerung.setze_iddatenbank(42);
    o2_zevav::MSchreibeStoeAntwort antwort;
    antwort.set_errmsg("nicht gesperrt");
    dienste().antworte("SchreibeStoerung", antwort);
    // 41 and 42 are kept apart on purpose of the check: the first is the separate id argument, the
    // second the id inside the record.
    EXPECT_EQ(f.SchreibeStoerung(stoerung, true, 41, false), "nicht gesperrt");
    const auto a = dienste().letzte_anfrage<o2_zevav::MSchreibeStoeAnfrage>("SchreibeStoerung");
    EXPECT_TRUE(a.strukturupdate());
    EXPECT_EQ(a.stiddb(), 41);
    EXPECT_FALSE(a.unlock());
    EXPECT_EQ(a.b().fo(), "S-42");
    EXPECT_EQ(a.st().fiddatenbank(), 42);

    // No answer is prepared for this and the next call; the default answer without errmsg gives an
    // empty text.
    EXPECT_EQ(f.neueStoerung(stoerung), CQString());
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MNeueStoeAnfrage>("neueStoerung").b().fo(), "S-42");
    EXPECT_EQ(f.SyncStoerung(stoerung), CQString());
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MSyncStoeAnfrage>("SyncStoerung").st().fiddatenbank(), 42);

    CQString fehler("vorher");
    // Sends just the id. The text stays "vorher", since the answer brings no errmsg.
    EXPECT_TRUE(f.readVU(stoerung, fehler));
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MReadVUAnfrage>("readVU").dbid(), 42);
    EXPECT_EQ(fehler, "vorher");

    o2_zevav::MLockStoerungAntwort lock;
    lock.set_islocked(true);
    lock.set_errmsg("");
    dienste().antworte("lockStoerung", lock);
    // modified is not set in the answer, yet m changes from true to false. These two flags are
    // taken over in any case, unlike the fields of schreibberechtigungNetz.
    bool l = false, m = true;
    EXPECT_EQ(f.lockStoerung(42, l, m), CQString());
    EXPECT_TRUE(l);
    EXPECT_FALSE(m);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLockStoerungAnfrage>("lockStoerung").dbid(), 42);
    // 43 instead of 42, so the id of the lock call before cannot pass for this one.
    EXPECT_EQ(f.loescheLockStoerung(43), CQString());
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MLockStoerungAnfrage>("loescheLockStoerung").dbid(), 43);

    o2_zevav::MLoescheStoerungAntwort geloescht;
    geloescht.set_errmsg("hat Fehlerorte");
    dienste().antworte("loescheStoerung", geloescht);
    // As with the networks, true together with a text means an answer that refuses.
    EXPECT_TRUE(f.loescheStoerung(42, CZeitVDN(2021), true, fehler));
    EXPECT_EQ(fehler, "hat Fehlerorte");
    const auto d = dienste().letzte_anfrage<o2_zevav::MLoescheStoerungAnfrage>("loescheStoerung");
    EXPECT_EQ(d.dbid(), 42);
    EXPECT_TRUE(d.mitlockmechanismus());
    EXPECT_EQ(d.zeitletzteaenderung().fjahr(), 2021);
}

// The list calls treat the caller's containers in two ways: network and year lists replace the
// content, while the calls starting with "hole" add to it.
TEST_F(ZevavFassade, Listen)
{
    o2_zevav::MGibNetzListeAntwort netze;
    netze.mutable_netzids()->add_il(9);
    netze.mutable_netzids()->add_il(4);
    netze.mutable_netzliste()->add_sl("B");
    netze.mutable_netzliste()->add_sl("A");
    dienste().antworte("gib_netz_liste", netze);
    // Deliberately out of order: the set is sorted, so the request holds 2, 17, 30.
    std::set<int> ids{30, 2, 17};
    std::set<CQString> texte{CQString("alt")};
    CQString fehler("vorher");
    EXPECT_TRUE(f.gib_netz_liste(false, CQString("2024"), ids, texte, fehler));
    const auto a = dienste().letzte_anfrage<o2_zevav::MGibNetzListeAnfrage>("gib_netz_liste");
    EXPECT_EQ(std::vector<int>(a.netzids().begin(), a.netzids().end()), (std::vector<int>{2, 17, 30}));
    EXPECT_EQ(a.jahr(), "2024");
    EXPECT_FALSE(a.alle());
    // Replaced, not merged: 30, 2 and 17 are gone, and so is "alt" from the texts.
    EXPECT_EQ(ids, (std::set<int>{4, 9}));
    EXPECT_EQ(texte, (std::set<CQString>{CQString("A"), CQString("B")}));
    EXPECT_EQ(fehler, "vorher");

    o2_zevav::MGibJahrListeAntwort jahre;
    jahre.mutable_netzliste()->add_sl("2023");
    jahre.set_errmsg("teilweise");
    dienste().antworte("gib_jahr_liste", jahre);
    EXPECT_TRUE(f.gib_jahr_liste(texte, fehler));
    // The networks A and B from the call before are dropped as well, although the same set was
    // passed in.
    EXPECT_EQ(texte, (std::set<CQString>{CQString("2023")}));
    EXPECT_EQ(fehler, "teilweise");

    o2_zevav::MEvuMapAntwort evu;
    (*evu.mutable_evu_map())["10001"] = "Stadtwerke \xc3\x9c";
    (*evu.mutable_evu_map())["10002"] = "neu";
    dienste().antworte("holeEvuMap", evu);
    // An entry already there wins over the server's: 10001 stays "alt", while the missing 10002 is
    // added.
    std::map<CQString, CQString> karte{{CQString("10001"), CQString("alt")}};
    EXPECT_EQ(f.holeEvuMap(karte, 2022), CQString());
    EXPECT_EQ(karte[CQString("10001")], "alt");
    EXPECT_EQ(karte[CQString("10002")], "neu");
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MEvuMapAnfrage>("holeEvuMap").auswertejahr(), 2022);

    o2_zevav::MAuswertungsjahreAntwort aj;
    aj.add_jahre(2020);
    aj.add_jahre(2019);
    // The service method is written with a capital J, unlike the wrapper. An answer prepared under
    // the wrapper's name would not be found.
    dienste().antworte("holeAuswertungsJahre", aj);
    std::set<int> js{2000};
    EXPECT_EQ(f.holeAuswertungsjahre(js), CQString());
    // The 2000 from the caller stays next to the years received; a caller who wants just the
    // server's years has to start with an empty set.
    EXPECT_EQ(js, (std::set<int>{2000, 2019, 2020}));

    o2_zevav::MSpannungsgruppenAntwort sg;
    sg.add_spannungsgruppen(3);
    dienste().antworte("holeSpannungsgruppen", sg);
    std::set<int> gs{1};
    EXPECT_EQ(f.holeSpannungsgruppen(gs, 2020, 5), CQString());
    // Added here too: {1} and the received 3 give {1, 3}.
    EXPECT_EQ(gs, (std::set<int>{1, 3}));
    const auto s = dienste().letzte_anfrage<o2_zevav::MSpannungsgruppenAnfrage>("holeSpannungsgruppen");
    // The year 2020 and the evaluation 5 are both plain integers, so their order in the request is
    // worth checking.
    EXPECT_EQ(s.auswertejahr(), 2020);
    EXPECT_EQ(s.aktuelle_auswertung(), 5);

    // The answer has no content to read; true says that the server has received the state.
    EXPECT_TRUE(f.netzfilter_aktiv(true));
    EXPECT_TRUE(dienste().letzte_anfrage<o2_zevav::MNetzFilterAnfrage>("netzfilter_aktiv").aktiv());

    o2_zevav::MGibNetzAntwort id;
    id.set_netzid(88);
    dienste().antworte("gibNetzID", id);
    int netzid = 0;
    // The id comes back by reference and the return value reports the answer, so 88 counts only
    // together with true.
    EXPECT_TRUE(f.gibNetzID(schluessel("N2", 2020), netzid));
    EXPECT_EQ(netzid, 88);
    EXPECT_EQ(dienste().letzte_anfrage<o2_zevav::MGibNetzAnfrage>("gibNetzID").schluessel().netz_nr(), "N2");
}

}  // namespace
