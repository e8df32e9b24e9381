/*
 * Tests the free functions that look up networks in a collection shared by the whole process: by
 * key, id, year, operator, voltage and fault. The fixture puts four full networks and one virtual
 * network into that collection, and the tests compare returned pointers with its members, so both
 * the choice and the order of results are checked. Several tests then change keys or fields
 * directly through those pointers, or add further networks, and query again. Operator names live
 * in a separate shared table, which the alias test empties before and after its own entries.
 */
#include "tests/zevav/model/netzsammlung_testhilfe.h"
#include "zevav/model/cstoerung.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using netz_test::geladen;
using netz_test::SammlungTest;
using netz_test::schluessel;

namespace {

class SucheTest : public SammlungTest {
protected:
    // Creation order is list order, and many expectations rest on it: ns, ms_a, ms_b, hs, with the
    // virtual network after the full ones. hs alone lies in 2020 and ms_b alone belongs to
    // operator 200, so searches by year and operator have something to leave out. A further
    // network here would change the counts and lists expected below.
    SucheTest()
    {
        ns = CGGDatensaetze::neuesNetz(schluessel(0, "100", "N1", 2021));
        ms_a = CGGDatensaetze::neuesNetz(schluessel(2, "100", "M1", 2021));
        ms_b = CGGDatensaetze::neuesNetz(schluessel(1, "200", "M2", 2021));
        hs = CGGDatensaetze::neuesNetz(schluessel(5, "100", "H1", 2020));
        // The two medium-voltage networks differ in schema as well as in group (2 and 1), which
        // lets NetzeZuStoerung tell a choice by schema from a choice by group.
        ms_a->fschema = 0;
        ms_b->fschema = 1;
        virt = CGGDatensaetze::neuesVirtNetz(ms_a->schluessel, CQString("V1"), CQString(""));
        virt->fiddatenbank = 77;
        ns->fiddatenbank = 5;
    }

    std::shared_ptr<CGGDatensatz> ns, ms_a, ms_b, hs;
    std::shared_ptr<CGGDatensatzVirtuell> virt;
};

}  // namespace

TEST_F(SucheTest, NetzdatenZuSchluesselMitPlatzhaltern)
{
    // Unset parts on either side match anything.
    CSchluessel teil;
    teil.netz_nr = CQString("M2");
    EXPECT_EQ(gib_netzdaten_zu_schluessel(teil), ms_b);
    // The parts that are set must all fit the same network: M2 is from 2021 and the one network of
    // 2020 is H1, so nothing is left.
    teil.jahr = 2020;
    EXPECT_EQ(gib_netzdaten_zu_schluessel(teil), nullptr);

    // Year, operator, voltage group and number equal: found despite another
    // star point.
    CSchluessel anders = hs->schluessel;
    anders.sternpunkt = E_STERNPUNKT_ISOLIERT;
    EXPECT_EQ(gib_netzdaten_zu_schluessel(anders), hs);

    // The first list entry that meets either condition wins.
    CSchluessel alles;
    EXPECT_EQ(gib_netzdaten_zu_schluessel(alles), ns);
}

TEST_F(SucheTest, NetzdatenZuSchluesselFolgtJahrUndNummerDerListe)
{
    // The order of these three matters: ohne_jahr comes before q1, so a search for 301, Q1, 2022
    // stops at the network without a year although q1 fits exactly.
    const auto ohne_nr = geladen(schluessel(2, "300", "", 2022), 0);
    const auto ohne_jahr = geladen(schluessel(2, "301", "Q1", 0), 0);
    const auto q1 = geladen(schluessel(2, "301", "Q1", 2022), 0);
    struct Fall {
        const char* was;
        std::function<void()> aendere;
        const char* evu;
        const char* nr;
        uint32_t jahr;
        int sternpunkt;
        CNetzZeiger gefunden;
    };
    const auto nichts = [] {};
    // The rows build on one another, since a change stays in force for the rows after it. Once
    // ohne_jahr carries Q10, the search for Q1 passes it and reaches q1; after q1 moves to 2023,
    // the search for 2022 finds nothing. Moving or inserting a row can therefore alter the result
    // of later ones.
    const std::vector<Fall> faelle = {
        {"Netz ohne Nummer passt zu jeder", nichts, "300", "ZZ", 2022, 2, ohne_nr},
        {"Netz ohne Jahr vor dem des Jahres", nichts, "301", "Q1", 2022, 2, ohne_jahr},
        {"Suche ohne Nummer", nichts, "301", "", 2022, 2, ohne_jahr},
        {"Suche ohne Jahr", nichts, "301", "Q1", 0, 2, ohne_jahr},
        {"gleich lange andere Nummer", nichts, "301", "Q2", 2022, 2, nullptr},
        {"gleiches Ende, anderer Anfang", nichts, "301", "R1", 2022, 2, nullptr},
        {"Nummer direkt verlaengert", [&] { ohne_jahr->schluessel.netz_nr = CQString("Q10"); }, "301", "Q1", 2022, 2,
         q1},
        {"anderer Sternpunkt, sonst gleich", nichts, "301", "Q1", 2022, 1, q1},
        {"verlaengerte Nummer", nichts, "301", "Q10", 2022, 2, ohne_jahr},
        {"Jahr direkt geaendert", [&] { q1->schluessel.jahr = 2023; }, "301", "Q1", 2022, 2, nullptr},
        {"Nummer direkt geleert", [&] { q1->schluessel.netz_nr = CQString(""); }, "301", "X", 2023, 2, q1},
        {"aus der Liste", [&] { CGGDatensaetze::entferne_netz(q1); }, "301", "X", 2023, 2, nullptr},
    };
    for (const Fall& f : faelle) {
        // Apart from the removal in the last row, a change writes straight into the network's key
        // without telling the collection. A search that relied on a stored copy of year or number
        // would return the old answer.
        f.aendere();
        EXPECT_EQ(gib_netzdaten_zu_schluessel(schluessel(2, f.evu, f.nr, f.jahr, f.sternpunkt)), f.gefunden) << f.was;
    }
}

TEST_F(SucheTest, NetzZuSchluessel)
{
    EXPECT_EQ(gib_netz_zu_schluessel(ms_a->schluessel), ms_a);
    // Not indexed: a matching virtual network gives its mother.
    EXPECT_EQ(gib_netz_zu_schluessel(virt->schluessel), ms_a);
    // A real network that is matched only by wildcard gives nothing.
    CSchluessel teil;
    teil.netz_nr = CQString("N1");
    EXPECT_EQ(gib_netz_zu_schluessel(teil), nullptr);
    EXPECT_EQ(gib_netz_zu_schluessel(schluessel(1, "999", "X", 2021)), nullptr);
}

TEST_F(SucheTest, AlsClientFragenDieSuchenDenServer)
{
    // In this mode the local collection is not consulted: ms_a is in it, yet both searches return
    // null until server services are set.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    EXPECT_EQ(gib_netz_zu_schluessel(ms_a->schluessel), nullptr);
    EXPECT_EQ(gib_netzdaten_zu_schluessel(ms_a->schluessel), nullptr);

    auto vom_server = std::make_shared<CGGDatensatz>();
    SNetzServerDienste server;
    // Both services hand out the same object, which is not in the collection, so a hit can only
    // come from the server. The count of 5 afterwards shows that the answer was not added locally.
    server.hole_netz_via_schluessel = [&](const CSchluessel&) { return vom_server; };
    server.gib_datensatz_basis = [&](const CSchluessel&) { return CNetzZeiger(vom_server); };
    setze_netz_server_dienste(server);
    EXPECT_EQ(gib_netz_zu_schluessel(ms_a->schluessel), vom_server);
    EXPECT_EQ(gib_netzdaten_zu_schluessel(ms_a->schluessel), vom_server);
    EXPECT_EQ(gib_anzahl_netze(), 5u);

    // Mode value 0 gives null as well, even though the services are still set and ms_a is still in
    // the list.
    CSessionVars::gib_instanz().setze_modus_wert(0);
    EXPECT_EQ(gib_netzdaten_zu_schluessel(ms_a->schluessel), nullptr);
}

TEST_F(SucheTest, NachId)
{
    EXPECT_EQ(gib_netz_zu_id(77), virt);
    EXPECT_EQ(gib_netz_zu_id(12345), nullptr);
    EXPECT_EQ(gib_schluessel_zu_id(5), ns->schluessel);
    // An unknown id yields a blank key with year 0 and an empty number, so a caller has to look at
    // the content to notice the miss.
    const CSchluessel unbekannt = gib_schluessel_zu_id(12345);
    EXPECT_EQ(unbekannt.jahr, 0u);
    EXPECT_TRUE(unbekannt.netz_nr.isEmpty());

    CSchluessel mutter_teil;
    // The mother key may be partial: operator 100 alone fits ms_a, the mother of virt. The id must
    // agree too, and a key that fits another network, such as that of ms_b, finds nothing.
    mutter_teil.evunummer = CQString("100");
    EXPECT_EQ(gib_virtuelles_netz_zu_id(mutter_teil, 77), virt);
    EXPECT_EQ(gib_virtuelles_netz_zu_id(mutter_teil, 78), nullptr);
    EXPECT_EQ(gib_virtuelles_netz_zu_id(ms_b->schluessel, 77), nullptr);
    EXPECT_EQ(gib_netz_jahr_betreiber_nummer(2021, CQString("100"), CQString("M1")), ms_a);
    // V1 shares year and operator with its mother, but this search does not return the virtual
    // network.
    EXPECT_EQ(gib_netz_jahr_betreiber_nummer(2021, CQString("100"), CQString("V1")), nullptr);
}

TEST_F(SucheTest, NachJahrBetreiberUndSpannung)
{
    EXPECT_EQ(gib_netze_im_jahr(2021), CNetzVektor({ns, ms_a, ms_b, virt}));
    EXPECT_EQ(gib_netze_des_betreibers(CQString("200")), CNetzVektor({ms_b}));
    // An empty operator places no restriction, so the result equals that of the year alone.
    EXPECT_EQ(gib_netze_jahr_betreiber(2021, CQString("")), CNetzVektor({ns, ms_a, ms_b, virt}));
    EXPECT_EQ(gib_netze_jahr_betreiber(2021, CQString("100")), CNetzVektor({ns, ms_a, virt}));
    EXPECT_EQ(gib_netze_jahr_betreiber_spannung(2021, CQString("100"), 2), CNetzVektor({ms_a, virt}));

    // These results follow key order, not list order, hence ms_a (group 2) before ns (group 0),
    // and they leave the virtual network out. Value 1 picks the low-voltage network, 2 the
    // medium-voltage one and 0 both.
    EXPECT_EQ(gib_netze_jahr_betreiber_art(2021, CQString("100"), 0), CVollnetzVektor({ms_a, ns}));
    EXPECT_EQ(gib_netze_jahr_betreiber_art(2021, CQString("100"), 1), CVollnetzVektor({ns}));
    EXPECT_EQ(gib_netze_jahr_betreiber_art(2021, CQString("100"), 2), CVollnetzVektor({ms_a}));
    EXPECT_TRUE(gib_netze_jahr_betreiber_art(2021, CQString("100"), 3).empty());
    EXPECT_EQ(gib_netze_jahr_betreiber_gruppe(2021, CQString("100"), 0), CVollnetzVektor({ns}));
    // Key order: voltage group, operator, number, year, the greater first.
    EXPECT_EQ(gib_alle_netze(), CVollnetzVektor({hs, ms_a, ms_b, ns}));
}

TEST_F(SucheTest, SortierteSichten)
{
    EXPECT_EQ(gib_netze_nach_jahr(), CNetzVektor({hs, ns, ms_a, ms_b, virt}));
    // Networks of one group keep their list order in both directions: ms_a stands before virt in
    // either result, so the second list is not simply the first one reversed.
    EXPECT_EQ(gib_netze_nach_spannungsgruppe(true), CNetzVektor({ns, ms_b, ms_a, virt, hs}));
    EXPECT_EQ(gib_netze_nach_spannungsgruppe(false), CNetzVektor({hs, ms_a, virt, ms_b, ns}));
}

TEST_F(SucheTest, NetzeZuStoerung)
{
    EXPECT_EQ(gib_netze_zu_stoerung(nullptr), CNetzVektor({ns, ms_a, ms_b, hs, virt}));
    struct {
        int modus, spgruppe;
        CNetzVektor erwartet;
    } faelle[] = {
        {1, 0, {ns}},
        {1, 2, {ms_b}},  // medium voltage: the fault's capture mode decides
        {0, 2, {ms_a, virt}},
        {1, 5, {hs}},
        {1, 99999999, {}},  // a fault of no level
    };
    // Group 2 with mode 1 leads to ms_b, whose own group is 1, so an equal group is not required
    // at medium voltage. What separates ms_a from ms_b is their schema, 0 against 1.
    for (const auto& f : faelle) {
        const CSt_base stoerung(f.modus, f.spgruppe);
        EXPECT_EQ(gib_netze_zu_stoerung(&stoerung), f.erwartet) << f.modus << " " << f.spgruppe;
    }
}

TEST_F(SucheTest, GespeisteNetzeUndSummennetz)
{
    auto ob = CGGDatensaetze::neuesNetz(schluessel(2, "300", "M9", 2021));
    ob->fschema = E_SCHEMA_OE_B;
    auto gespeist = CGGDatensaetze::neuesNetz(schluessel(0, "300", "XUEV_NS_1", 2021));
    gespeist->fschema = E_SCHEMA_OE_A;
    // The link is the feeding network's key, stored in the fed network. The search below follows
    // it the other way round, from ob to gespeist.
    gespeist->fkeyeinspeisenetz = ob->schluessel;
    EXPECT_EQ(gib_gespeiste_ns_netze(CNetzZeiger(ob)), CVollnetzVektor({gespeist}));
    EXPECT_TRUE(gib_gespeiste_ns_netze(CNetzZeiger(ms_a)).empty());
    EXPECT_TRUE(gib_gespeiste_ns_netze(CNetzZeiger()).empty());
    EXPECT_EQ(gib_ns_summennetz(2021, CQString("300")), gespeist);
    EXPECT_EQ(gib_ns_summennetz(2021, CQString("100")), nullptr);

    EXPECT_FALSE(hat_keine_ns_ms_netze(CQString("100")));
    EXPECT_TRUE(hat_keine_ns_ms_netze(CQString("999")));
    // Operator 400 owns a group 5 network and nothing else, which gives the same answer as owning
    // no network.
    CGGDatensaetze::neuesNetz(schluessel(5, "400", "H", 2021));
    EXPECT_TRUE(hat_keine_ns_ms_netze(CQString("400")));
}

TEST_F(SucheTest, JahreUndVersion)
{
    EXPECT_EQ(gib_jahre(), std::set<uint32_t>({2020, 2021}));
    EXPECT_EQ(gib_letztes_jahr(), 2021u);
    EXPECT_EQ(gib_version_netzdatei(), QString("00011"));
    EXPECT_EQ(gib_anzahl_netze(), 5u);
}

TEST_F(SucheTest, BetreibernameZuBnaNummer)
{
    // No network carries BNA1 yet. Once ms_b does, the name is looked up under that network's
    // operator number, 200.
    EXPECT_TRUE(gib_betreibername_zu_bna_nummer(CQString("BNA1")).isEmpty());
    ms_b->fBNA_EVUNr = CQString("BNA1");
    // Without a catalogue the operator has no text; still nothing for a
    // number no network carries.
    EXPECT_EQ(gib_betreibername_zu_bna_nummer(CQString("BNA1")), gib_vdnmisc_text(CQString("200"), false));
}

TEST(Betreibernamen, Alias)
{
    leere_betreibernamen();
    EXPECT_EQ(gib_betreiberalias(CQString("123")), QString("123"));
    setze_betreibername(CQString("123"), CQString("Stadtwerke"));
    // A known operator without an alias gives an empty text, while an unknown one gives its number
    // back. The number therefore signals an unknown operator, not a missing alias.
    EXPECT_EQ(gib_betreiberalias(CQString("123")), QString(""));
    setze_betreiberalias(CQString("123"), CQString(""));
    EXPECT_EQ(gib_betreiberalias(CQString("123")), QString(""));
    setze_betreiberalias(CQString("123"), CQString("SW"));
    EXPECT_EQ(gib_betreiberalias(CQString("123")), QString("SW"));
    // An alias alone does not make the operator known.
    setze_betreiberalias(CQString("456"), CQString("X"));
    EXPECT_EQ(gib_betreiberalias(CQString("456")), QString("456"));
    leere_betreibernamen();
    EXPECT_EQ(gib_betreiberalias(CQString("123")), QString("123"));
}

namespace {

// A fault links to the collection's network of its key; a missing one is
// created in the collection.
TEST_F(SucheTest, StoerungVerknuepftSichMitDerSammlung)
{
    CStoerung vorhanden(1, 2);
    vorhanden.setze_schluessel(ms_b->schluessel);
    vorhanden.verknuepfe_lokal();
    EXPECT_EQ(vorhanden.gib_gg(), ms_b);

    CStoerung neu(1, 2);
    // The parts occur in the fixture, but not together: N1 belongs to operator 100, and operator
    // 200 owns M2. The key therefore fits no network yet.
    neu.setze_schluessel(schluessel(2, "200", "N1", 2021));
    neu.verknuepfe_lokal();
    // Stops here on null, because the next comparison would also hold if both sides were null.
    ASSERT_TRUE(neu.gib_gg());
    EXPECT_EQ(gib_netzdaten_zu_schluessel(neu.schluessel()), neu.gib_gg());
}

}  // namespace
