// The server's component trees from an in-memory store.
#include "O2_server_Zevav/cdatapump.h"
#include "O2_server_Zevav/server_komponentenbaum.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"

#include "o2_zevav_kb.pb.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Fixture for trees built from the global lists of networks and faults, without a real database.
// The helpers netz and stoerung fill these lists, baue turns them into the message a client would
// get, and umriss and finde_zeile make that message easy to compare. Session mode, customer
// version and the database flag are global too, so SetUp sets them and TearDown puts them back.
class ServerKomponentenbaumTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        fkunde = gib_ovmisc_kundenversion();
        setze_kundenversion(0);
        // Only the flag is set. It matters for the status column, where a fault counts as "ok"
        // when there is no database.
        fmit_db = mit_datenbank();
        setze_mit_datenbank(true);
        setze_standort_region_verwendung(0);
        // Cleared before the test as well, since the lists are global and another test may have
        // left entries.
        raeume_auf();
    }
    void TearDown() override
    {
        raeume_auf();
        setze_kundenversion(fkunde);
        setze_mit_datenbank(fmit_db);
        CSessionVars::gib_instanz().setze_modus_wert(0);
    }
    static void raeume_auf()
    {
        // Faults refer to their networks, so they go before the networks do.
        loesche_alle_stoerungen();
        leere_netze();
    }

    // The fields of the key decide where an entry hangs in the tree: year, operator, voltage group
    // and network number. The neutral point is left unset, as the tests do not vary it.
    static CSchluessel schluessel(uint32_t jahr, const char* evu, int spg, const char* nr)
    {
        CSchluessel k;
        k.jahr = jahr;
        k.evunummer = CQString(evu);
        k.spgruppe = static_cast<ESpannungsgruppe>(spg);
        k.sternpunkt = E_STERNPUNKT_NICHT_GESETZT;
        k.netz_nr = CQString(nr);
        return k;
    }
    // Creates a network and enters it in the global list at once. The list and the returned
    // pointer share ownership, so a test may ignore the result.
    static std::shared_ptr<CGGDatensatz> netz(int id, const CSchluessel& k, const char* beschreibung = "")
    {
        auto n = std::make_shared<CGGDatensatz>();
        n->setze_schluessel(k);
        n->setze_iddatenbank(id);
        n->setze_beschreibung(CQString(beschreibung));
        gib_netzliste().push_back(n);
        return n;
    }
    // The fault goes into the global list as a raw pointer, and raeume_auf removes it there; a
    // test must not delete it. Without a network (n is null) only the key says where the fault
    // belongs.
    static CStoerung* stoerung(int id, const char* nummer, const CSchluessel& k, std::shared_ptr<CGGDatensatz> n,
                               int pruefstatus = 0)
    {
        auto* s = new CStoerung();
        s->setze_schluessel(k);
        s->setze_o(CQString(nummer));
        s->setze_iddatenbank(id);
        if (n) s->setze_netz(n);
        s->setze_pruefstatus_vdn(pruefstatus);
        gib_alle_stoerungen().push_back(s);
        return s;
    }

    // type:text lines, indented by depth; rows add "#dbid" and "!status".
    static std::vector<std::string> umriss(const o2_zevav::MKBTreeItem& item, int tiefe = 0)
    {
        // The item passed in is not printed itself, so the root does not appear and its children
        // stand at depth 0. Each child is followed directly by its own descendants. A fault at
        // depth 4 with id 101 and status 1 reads "        4:S-1 #101 !1".
        std::vector<std::string> zeilen;
        for (const auto& kind : item.children()) {
            std::string z = std::string(static_cast<size_t>(tiefe) * 2, ' ') + std::to_string(kind.type()) + ":" +
                            kind.text();
            for (const auto& zeile : kind.items()) {
                // The marks appear only if the field is present, so a missing status can be told
                // from status 0, which is printed as "!0".
                if (zeile.has_dbid()) z += " #" + std::to_string(zeile.dbid());
                if (zeile.has_pruefstat()) z += " !" + std::to_string(zeile.pruefstat());
            }
            zeilen.push_back(z);
            for (const auto& unter : umriss(kind, tiefe + 1)) zeilen.push_back(unter);
        }
        return zeilen;
    }

    // The tree has to be built before it is written. An empty filter lets every network pass, and
    // by default each one is readable, so a test names only the restriction it is about.
    static o2_zevav::MKBTreeItem baue(int art, std::set<int> filter = {},
                                      std::function<bool(int)> darf = [](int) { return true; })
    {
        ServerKomponentenbaum baum(art, std::move(filter), std::move(darf));
        baum.baue();
        o2_zevav::MKBTreeItem wurzel;
        baum.schreibe(wurzel);
        return wurzel;
    }

    // Searches depth first and returns nullptr if no row has the id. The pointer leads into the
    // message passed in, so that message must outlive it.
    static const o2_zevav::MKBListItem* finde_zeile(const o2_zevav::MKBTreeItem& item, int dbid)
    {
        for (const auto& kind : item.children()) {
            for (const auto& zeile : kind.items())
                if (zeile.has_dbid() && zeile.dbid() == dbid) return &zeile;
            if (const auto* z = finde_zeile(kind, dbid)) return z;
        }
        return nullptr;
    }

    unsigned fkunde = 0;
    bool fmit_db = false;
};

// The expected ten lines are six for 2023 (year, operator, two voltage groups with one network
// each) and four for 2024.
TEST_F(ServerKomponentenbaumTest, NetzbaumGruppiertNachJahrBetreiberUndSpannung)
{
    // Voltage group 2 is entered before group 1, so the ascending order in the result cannot come
    // from the order of the list.
    netz(12, schluessel(2023, "0815", 2, "N2"), "Netz zwei");
    netz(11, schluessel(2023, "0815", 1, "N1"), "Netz eins");
    netz(31, schluessel(2024, "0815", 1, "N1"));

    const o2_zevav::MKBTreeItem wurzel = baue(ServerKomponentenbaum::NETZE);
    const std::vector<std::string> u = umriss(wurzel);
    // A new year opens a new operator node; voltage groups ascend.
    ASSERT_EQ(u.size(), 10u) << ::testing::PrintToString(u);
    EXPECT_EQ(u[0], "0:2023");
    // Only indentation and type are compared where the text is a display name of the operator or
    // the voltage group.
    EXPECT_EQ(u[1].substr(0, 4), "  1:");
    EXPECT_EQ(u[2].substr(0, 6), "    2:");
    EXPECT_EQ(u[3], "      3:N1 #11");
    EXPECT_EQ(u[4].substr(0, 6), "    2:");
    EXPECT_EQ(u[5], "      3:N2 #12");
    EXPECT_EQ(u[6], "0:2024");
    EXPECT_EQ(u[7].substr(0, 4), "  1:");
    // The same voltage group has the same text in both years, while the two groups within 2023
    // must differ.
    EXPECT_EQ(u[8], u[2]);
    EXPECT_EQ(u[9], "      3:N1 #31");
    EXPECT_NE(u[2], u[4]);

    const o2_zevav::MKBListItem* zeile = finde_zeile(wurzel, 11);
    ASSERT_NE(zeile, nullptr);
    EXPECT_FALSE(zeile->has_pruefstat());
    // Column 2 carries the description. Column 0 must be absent from the map altogether, not
    // merely empty.
    ASSERT_EQ(zeile->data().count(2), 1u);
    EXPECT_EQ(zeile->data().at(2).strval(), "Netz eins");
    EXPECT_EQ(zeile->data().count(0), 0u);
}

TEST_F(ServerKomponentenbaumTest, BetreiberzeileZeigtNameOderNummer)
{
    netz(11, schluessel(2023, "0815", 1, "N1"));
    netz(12, schluessel(2023, "4711", 1, "N2"));
    CNetzbetreiberMap& namen = CNetzBetreiberData::namen();
    // A copy, because namen refers to the global catalogue that the test changes and restores at
    // the end.
    const CNetzbetreiberMap vorher = namen;
    namen[CQString("0815")] = CQString("Stadtwerke Nord");
    struct Fall {
        bool nb_name;
        std::string betreiber0815;
        std::string betreiber4711;
    };
    // An operator without a catalogue name keeps its number.
    for (const Fall& fall : {Fall{true, "Stadtwerke Nord", "4711"}, Fall{false, "0815", "4711"}}) {
        setze_einstellung_wert("/Orvesta/NBname_im_Baum", fall.nb_name);
        const std::vector<std::string> u = umriss(baue(ServerKomponentenbaum::NETZE));
        // One line for the year and three for each operator (operator, voltage group, network), so
        // the operators stand at positions 1 and 4.
        ASSERT_EQ(u.size(), 7u) << ::testing::PrintToString(u);
        EXPECT_EQ(u[1], "  1:" + fall.betreiber0815) << fall.nb_name;
        EXPECT_EQ(u[4], "  1:" + fall.betreiber4711) << fall.nb_name;
    }
    // The setting is global as well; the tests that follow find it switched on.
    setze_einstellung_wert("/Orvesta/NBname_im_Baum", true);
    namen = vorher;
}

TEST_F(ServerKomponentenbaumTest, FilterUndLeserechtBestimmenDieNetze)
{
    auto mutter = netz(11, schluessel(2023, "0815", 1, "N1"));
    netz(12, schluessel(2023, "0815", 1, "N2"));
    // The virtual network takes over its mother's key and adds a number of its own.
    // setze_mutternetz makes the link by which the tree can hang it below the mother.
    auto virtuell = std::make_shared<CGGDatensatzVirtuell>(mutter->gib_schluessel_wert(), CQString("V1"),
                                                           CQString("virtuell"));
    virtuell->setze_mutternetz(mutter);
    virtuell->setze_iddatenbank(40);
    gib_netzliste().push_back(virtuell);

    // No real network passes the filter: the virtual network still shows.
    const auto nur_virtuell = umriss(baue(ServerKomponentenbaum::NETZE, {999}));
    ASSERT_FALSE(nur_virtuell.empty());
    // The indentation is cut off, since the depth of a virtual network without its mother is not
    // the point here.
    EXPECT_EQ(nur_virtuell.back().substr(nur_virtuell.back().find_first_not_of(' ')), "4:V1 #40");
    for (const auto& z : nur_virtuell) EXPECT_EQ(z.find("3:"), std::string::npos) << z;

    // With its mother shown, the virtual network hangs below the mother's row.
    const auto alle = umriss(baue(ServerKomponentenbaum::NETZE));
    const auto mutterzeile = std::find(alle.begin(), alle.end(), "      3:N1 #11");
    ASSERT_NE(mutterzeile, alle.end()) << ::testing::PrintToString(alle);
    // umriss prints children right after their parent, so the next line at one level deeper is the
    // child of the mother's row.
    EXPECT_EQ(*(mutterzeile + 1), "        4:V1 #40");

    // A network the session may not read is left out.
    const auto ohne12 = umriss(baue(ServerKomponentenbaum::NETZE, {}, [](int id) { return id != 12; }));
    for (const auto& z : ohne12) EXPECT_EQ(z.find("N2"), std::string::npos) << z;
}

TEST_F(ServerKomponentenbaumTest, StoerungsbaumMitNetznummernUndPruefstatus)
{
    const CSchluessel k = schluessel(2023, "0815", 1, "N1");
    auto n1 = netz(11, k);
    auto n2 = netz(12, schluessel(2023, "0815", 1, "N2"));
    CStoerung* erste = stoerung(101, "S-1", k, n1, 1);
    erste->setze_ta(CZeitVDN(5, 3, 2023, 14, 30, 0, 0));
    stoerung(102, "S-2", schluessel(2023, "0815", 1, "N2"), n2, 2);
    // This fault has a key but no network object, so the filter on network ids has nothing to
    // compare for it.
    stoerung(103, "S-3", schluessel(2023, "0815", 1, "X9"), nullptr, 0);

    const o2_zevav::MKBTreeItem wurzel = baue(ServerKomponentenbaum::STOERUNGEN, {11});
    const auto u = umriss(wurzel);
    // Network 12 is filtered out; the fault without network stays.
    for (const auto& z : u) EXPECT_EQ(z.find("S-2"), std::string::npos) << z;
    // In the fault tree the network is only a heading: unlike in the network tree, its line
    // carries no "#11". The faults hang one level below it with their own ids.
    EXPECT_NE(std::find(u.begin(), u.end(), "      3:N1"), u.end()) << ::testing::PrintToString(u);
    EXPECT_NE(std::find(u.begin(), u.end(), "        4:S-1 #101 !1"), u.end());
    EXPECT_NE(std::find(u.begin(), u.end(), "        4:S-3 #103 !0"), u.end());

    const o2_zevav::MKBListItem* zeile = finde_zeile(wurzel, 101);
    ASSERT_NE(zeile, nullptr);
    // Column 1 is the status as text, with 1 shown as "formal ok" and 0 as "ungeprüft". Columns 2
    // and 3 split the one time of the fault, 5 March 2023 14:30, into a date and a time of day.
    EXPECT_EQ(zeile->data().at(1).strval(), "formal ok");
    ASSERT_TRUE(zeile->data().at(2).has_dateval());
    EXPECT_EQ(zeile->data().at(2).dateval().day(), 5u);
    EXPECT_EQ(zeile->data().at(2).dateval().month(), 3u);
    ASSERT_TRUE(zeile->data().at(3).has_timeofdayval());
    EXPECT_EQ(zeile->data().at(3).timeofdayval().hour(), 14u);
    EXPECT_EQ(zeile->data().at(3).timeofdayval().min(), 30u);

    const o2_zevav::MKBListItem* ohne_zeit = finde_zeile(wurzel, 103);
    ASSERT_NE(ohne_zeit, nullptr);
    EXPECT_EQ(ohne_zeit->data().at(1).strval(), "ungeprüft");
    // Without a time both cells are still there, but as empty text in place of a date and a time.
    EXPECT_EQ(ohne_zeit->data().at(2).strval(), "");
    EXPECT_EQ(ohne_zeit->data().at(3).strval(), "");

    // Closed (or without database): "ok".
    erste->setze_closed(true);
    // The closed mark outweighs the check status, which is still 1. The tree is built again
    // because the earlier message is a copy and does not follow changes to the fault.
    EXPECT_EQ(finde_zeile(baue(ServerKomponentenbaum::STOERUNGEN), 101)->data().at(1).strval(), "ok");
}

// With E_SPG_ALLE the level of the voltage group is dropped: the network number G1 takes its place
// as type 2 directly below the operator, and the fault hangs at depth 3. This gives four lines
// where a fault otherwise needs five.
TEST_F(ServerKomponentenbaumTest, SpannungsgruppeAlleHatNetznummernUnterDemBetreiber)
{
    const CSchluessel k = schluessel(2023, "0815", E_SPG_ALLE, "G1");
    auto n = netz(11, k);
    stoerung(101, "S-1", k, n, 0);
    const auto u = umriss(baue(ServerKomponentenbaum::STOERUNGEN));
    ASSERT_EQ(u.size(), 4u) << ::testing::PrintToString(u);
    EXPECT_EQ(u[1], "  1:0815");
    EXPECT_EQ(u[2], "    2:G1");
    EXPECT_EQ(u[3], "      4:S-1 #101 !0");
}

TEST_F(ServerKomponentenbaumTest, DatenpumpeAntwortetNurDerBekanntenSession)
{
    netz(11, schluessel(2023, "0815", 1, "N1"));
    CDataPump pumpe;
    // There is no session under this id, so the pump must answer false although a network exists.
    pumpe.fsession_id = "unbekannt";
    o2_zevav::MKBNetzeAntwort antwort;
    EXPECT_FALSE(pumpe.KB_netze(o2_zevav::MKBNetzeAnfrage(), antwort));

    CSessionDaten session(QStringLiteral("anna"));
    session.fsession_id = QStringLiteral("s1");
    // The pump finds a session by the key of this map and by its own fsession_id, so both must
    // hold the same id.
    pumpe.fsessions.emplace("s1", session);
    pumpe.fsession_id = "s1";
    // Without rights in the list nothing is readable; the answer still
    // carries an (empty) tree.
    o2_zevav::MKBStoerungenAntwort leer;
    // Missing rights are no error: the call succeeds and the tree field is set, so a client can
    // tell an empty result from a refused one.
    ASSERT_TRUE(pumpe.KB_stoerungen(o2_zevav::MKBStoerungenAnfrage(), leer));
    EXPECT_TRUE(leer.has_item_tree());
}

}  // namespace
