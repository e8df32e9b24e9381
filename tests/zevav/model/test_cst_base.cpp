/*
 * Checks the base record of a fault: its defaults and codes, the rules taken from its linked
 * network, its copies, the index of fault numbers and the linking to a network. Much of this rests
 * on global state, namely the lists of faults and base records, the number index, the loaded
 * networks, the customer version and the session mode. Records file themselves in the number index
 * and leave it again when destroyed, whereas the lists are filled by hand in the tests. The last
 * group runs the linking itself, where the session mode decides whether a network is looked up and
 * created here or a request goes to the server.
 */
#include "tests/zevav/model/stoerung_testhilfe.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cggdatensaetze.h"

#include "foundation/core/sessionvars.h"

#include "o2_zevav.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

class StBaseTest : public stoerung_test::StoerungTest {};

TEST_F(StBaseTest, DefaultsOfANewBaseRecord)
{
    CSt_base b;
    EXPECT_TRUE(b.gib_ta().ist_ungueltig());
    // An unset code is 99999999 and not 0, which is a real value elsewhere, for instance as
    // voltage group. The force majeure code starts at 0 all the same.
    for (int code : {b.gib_eserfassung(), b.gib_anlass(), b.gib_auswirkung(), b.gib_fehlerart(), b.gib_unterbrechung(),
                     b.gib_spannungseinbruch(), b.gib_ursache(), b.gib_hr()})
        EXPECT_EQ(code, 99999999);
    EXPECT_EQ(b.gib_hg(), 0);
    EXPECT_FALSE(b.ist_hoehere_gewalt_direkt());
    EXPECT_FALSE(b.gib_gg());
    EXPECT_EQ(b.gib_erfassungsmodus(), 1);
    EXPECT_EQ(b.gib_pruefstatus_vdn(), 0);
    EXPECT_EQ(b.gib_es(), 0u);
    // Empty, not null.
    EXPECT_TRUE(b.gib_o().isEmpty());
    EXPECT_FALSE(b.gib_o().isNull());
    EXPECT_FALSE(b.gib_naturkatastrophe().isNull());
    EXPECT_TRUE(b.gib_basisvu().empty());
    EXPECT_TRUE(b.gib_basisfe().empty());
    EXPECT_EQ(b.gib_id(), -1);
    EXPECT_EQ(b.gib_netzid(), -1);
    EXPECT_EQ(b.gib_item_id(), -1);
    // The item key is the record's own key by address, so a change through the item interface
    // changes the record.
    EXPECT_EQ(b.gib_item_schluessel(), &b.schluessel());

    // The capture mode comes first and the voltage group second; both are plain integers, so
    // swapped arguments would compile.
    CSt_base neu(3, 2);
    EXPECT_EQ(neu.gib_erfassungsmodus(), 3);
    EXPECT_EQ(neu.schluessel().spgruppe, 2);
}

TEST_F(StBaseTest, TypeIdentity)
{
    CSt_base b;
    CStoerung st;
    EXPECT_EQ(b.gib_klassen_id(), CSt_base::klassen_id());
    EXPECT_TRUE(b.ist_typ(CSt_base::klassen_id()));
    EXPECT_TRUE(b.ist_typ(CObjekt::klassen_id()));
    EXPECT_FALSE(b.ist_typ(CStoerung::klassen_id()));
    EXPECT_EQ(st.gib_klassen_id(), CStoerung::klassen_id());
    EXPECT_TRUE(st.ist_typ(CStoerung::klassen_id()));
    EXPECT_TRUE(st.ist_typ(CObjekt::klassen_id()));
    // Each class its own id: a fault is not-a base record by id.
    EXPECT_FALSE(st.ist_typ(CSt_base::klassen_id()));
    // The C++ cast succeeds because a fault derives from the base record, while the id check above
    // says no. The two tests are therefore not interchangeable.
    EXPECT_NE(dynamic_cast<CSt_base*>(&st), nullptr);
    EXPECT_NE(CStoerung::klassen_id(), CSt_base::klassen_id());
    EXPECT_EQ(gib_klassenname(CSt_base::klassen_id()), "CSt_base");
    EXPECT_EQ(gib_klassenname(CStoerung::klassen_id()), "CStoerung");
}

TEST_F(StBaseTest, SetzeHrReplaces22ByTheVoltageLevel)
{
    struct Fall {
        int gruppe;
        int wert;
        int erwartet;
    };
    for (const Fall& f : {Fall{0, 22, 1}, Fall{1, 22, 5}, Fall{3, 22, 5}, Fall{4, 22, 5}, Fall{5, 22, 7}, Fall{7, 22, 7},
                          Fall{9, 22, 99999999}, Fall{99999999, 22, 99999999}, Fall{3, 4, 4}, Fall{9, 21, 21}}) {
        CSt_base b;
        // The group has to be in place first, since the replacement for 22 depends on it.
        b.schluessel().spgruppe = static_cast<ESpannungsgruppe>(f.gruppe);
        b.setze_hr(f.wert);
        EXPECT_EQ(b.gib_hr(), f.erwartet) << f.gruppe << " " << f.wert;
    }
}

TEST_F(StBaseTest, SetzeHgKeepsTheFlag)
{
    CSt_base b;
    b.setze_hg(2);
    EXPECT_TRUE(b.ist_hoehere_gewalt_direkt());
    b.setze_hg(0);
    EXPECT_FALSE(b.ist_hoehere_gewalt_direkt());
    // Sets the flag again, so that the next step really shows the unset code clearing it. The flag
    // must not simply mean "code is not 0", as 99999999 would then count as force majeure.
    b.setze_hg(2);
    b.setze_hg(99999999);
    EXPECT_FALSE(b.ist_hoehere_gewalt_direkt());
}

// Carriage returns and line feeds are dropped without a blank in their place, so the words run
// together.
TEST_F(StBaseTest, NaturkatastropheLosesLineBreaks)
{
    CSt_base b;
    b.setze_naturkatastrophe(CQString("Sturm\r\nHagel\nEis\r"));
    EXPECT_EQ(b.gib_naturkatastrophe(), QStringLiteral("SturmHagelEis"));
}

TEST_F(StBaseTest, ForceMajeureByCaptureMode)
{
    // In mode 2 the text on the natural disaster decides. Once it is empty, code 2 does not make
    // the fault force majeure.
    CSt_base oa(2, 1);
    oa.setze_naturkatastrophe(CQString("Hochwasser"));
    EXPECT_TRUE(oa.hat_naturkatastrophe_text());
    EXPECT_TRUE(oa.ist_hoehere_gewalt());
    oa.setze_naturkatastrophe(CQString(""));
    oa.setze_hg(2);
    EXPECT_FALSE(oa.ist_hoehere_gewalt());

    // Mode A without a network: the mode rule holds, the code decides.
    CSt_base a(0, 1);
    a.setze_naturkatastrophe(CQString("Hochwasser"));
    EXPECT_FALSE(a.hat_naturkatastrophe_text());
    EXPECT_FALSE(a.ist_hoehere_gewalt());
    a.setze_hg(3);
    EXPECT_TRUE(a.ist_hoehere_gewalt());

    // A network of a year before the mode rule: the stored flag decides.
    CSt_base alt(0, 1);
    alt.setze_hg(0);
    // The flag is set after the code because setze_hg writes the flag too. Code 0 with flag true
    // is a mismatch made on purpose, to show which of the two is asked.
    alt.setze_hoehere_gewalt(true);
    EXPECT_FALSE(alt.ist_hoehere_gewalt());
    // A network of 2012 turns the mode rule off, and the same record changes its answer from false
    // to true without any of its own values being touched.
    alt.setze_gg(netz(7, 0, 2012));
    EXPECT_FALSE(alt.gilt_modusregel(true));
    EXPECT_TRUE(alt.ist_hoehere_gewalt());
}

TEST_F(StBaseTest, NetworkLinkSetsTheNetworkId)
{
    CSt_base b;
    b.setze_gg(netz(42, 0, 2021));
    EXPECT_EQ(b.gib_netzid(), 42);
    EXPECT_TRUE(b.ist_erfassungsmodus_passend());
    EXPECT_TRUE(b.ist_netz_schema_a());
    EXPECT_TRUE(b.ist_schema_2020());
    b.setze_gg(netz(43, 1, 2013));
    EXPECT_EQ(b.gib_netzid(), 43);
    EXPECT_FALSE(b.ist_erfassungsmodus_passend());
    // Taking the link away sets the network id back to -1. Without a network, the 2006 rule and
    // the check of the capture mode both answer true, so a true result does not prove that a
    // network is linked.
    b.setze_gg(nullptr);
    EXPECT_EQ(b.gib_netzid(), -1);
    EXPECT_TRUE(b.ist_schema_2006());
    EXPECT_TRUE(b.ist_erfassungsmodus_passend());
}

// The year rules are those of the linked network: its report year and
// schema, not the fault's.
TEST_F(StBaseTest, YearRulesFollowTheLinkedNetwork)
{
    // With schema 0 or 1 the rules switch on one after another by year: 2013 meets the rules of
    // 2006, 2012 and 2013 but not those of 2014 and 2020. Schemas 2 and 3 meet none of them, even
    // in 2021.
    struct Fall {
        uint32_t schema, jahr;
        bool r2006, r2012, r2013, r2014, r2020;
    };
    for (const Fall& f : {Fall{1, 2005, false, false, false, false, false}, Fall{1, 2006, true, false, false, false, false},
                          Fall{1, 2013, true, true, true, false, false}, Fall{0, 2014, true, true, true, true, false},
                          Fall{1, 2020, true, true, true, true, true}, Fall{2, 2021, false, false, false, false, false},
                          Fall{3, 2021, false, false, false, false, false}}) {
        CSt_base b(1, 2);
        // The fault's own year is 2021 in all cases. If the rules read it instead of the network's
        // year, the case of 2005 would come out true.
        b.schluessel().jahr = 2021;
        b.setze_gg(netz(1, f.schema, f.jahr));
        EXPECT_EQ(b.ist_schema_2006(), f.r2006) << f.schema << " " << f.jahr;
        EXPECT_EQ(b.ist_schema_2012(), f.r2012) << f.schema << " " << f.jahr;
        EXPECT_EQ(b.gilt_modusregel(true), f.r2013) << f.schema << " " << f.jahr;
        EXPECT_EQ(b.ist_schema_2014(), f.r2014) << f.schema << " " << f.jahr;
        EXPECT_EQ(b.ist_schema_2020(), f.r2020) << f.schema << " " << f.jahr;
    }
    // The lax mode rule also holds for customer version 1 in 2012.
    CSt_base b(1, 2);
    // The argument of gilt_modusregel selects the strict reading with true and the lax one with
    // false. Only the lax one moves with the customer version here.
    b.setze_gg(netz(1, 1, 2012));
    EXPECT_FALSE(b.gilt_modusregel(false));
    kunde(1);
    EXPECT_TRUE(b.gilt_modusregel(false));
    EXPECT_FALSE(b.gilt_modusregel(true));
    // Customer variant 23: every rule holds.
    kunde(0);
    setze_nicht_variante_23(false);
    // Schema 2 and year 2001 would both fail the rules on their own, so the true answers can only
    // come from the variant switch.
    b.setze_gg(netz(1, 2, 2001));
    EXPECT_TRUE(b.ist_schema_2006());
    EXPECT_TRUE(b.ist_schema_2020());
}

// The parts run year, company number, voltage group, network number, fault number. Text and
// identifier differ only in the separator, and the leading zero of "0815" stays because the number
// is a text.
TEST_F(StBaseTest, IdentityTexts)
{
    CSt_base b;
    b.schluessel().jahr = 2021;
    b.schluessel().evunummer = CQString("10042");
    b.schluessel().spgruppe = static_cast<ESpannungsgruppe>(2);
    b.schluessel().netz_nr = CQString("3");
    b.setze_o(CQString("0815"));
    EXPECT_EQ(b.gib_schluessel_text(), QStringLiteral("2021 10042 2 3 0815"));
    EXPECT_EQ(b.gib_schluessel_kennung(), QStringLiteral("2021_10042_2_3_0815"));
    b.schluessel().spgruppe = E_SPG_NICHT_GESETZT;
    EXPECT_EQ(b.gib_schluessel_text(), QStringLiteral("2021 10042 99999999 3 0815"));
    // A part that looks like a place marker is kept as it is.
    b.schluessel().evunummer = CQString("%5");
    EXPECT_EQ(b.gib_schluessel_text(), QStringLiteral("2021 %5 99999999 3 0815"));
}

TEST_F(StBaseTest, NetworkTextOfAFault)
{
    // A null fault is allowed and gives a fixed text, so callers need no check of their own.
    EXPECT_EQ(gib_netztext_zu_stoerung(nullptr), QStringLiteral("UNBEKANNT"));
    CSt_base b(1, 2);
    b.schluessel().jahr = 2021;
    b.schluessel().evunummer = CQString("10042");
    b.schluessel().netz_nr = CQString("3");
    // The fault's own key, linked or not.
    EXPECT_EQ(gib_netztext_zu_stoerung(&b), QStringLiteral("2021 10042 20 kV 3"));
    // The linked network has another year and voltage group, 2020 and 5. The text must not pick
    // these up, so it still shows 2021 and 20 kV.
    b.setze_gg(netz(1, 0, 2020, 5));
    EXPECT_EQ(gib_netztext_zu_stoerung(&b), QStringLiteral("2021 10042 20 kV 3"));
    b.schluessel().evunummer = CQString("%3");
    EXPECT_EQ(gib_netztext_zu_stoerung(&b), QStringLiteral("2021 %3 20 kV 3"));
}

TEST_F(StBaseTest, VoltageLevels)
{
    struct Fall {
        int gruppe;
        int ebene;
        bool ns, ms, hs;
    };
    // Group 8 and the unset group get level 2 and yet are not high voltage. Code that needs to
    // know must ask ist_hochspannung and not compare the level with 2.
    for (const Fall& f : {Fall{0, 0, true, false, false}, Fall{1, 1, false, true, false}, Fall{4, 1, false, true, false},
                          Fall{5, 2, false, false, true}, Fall{7, 2, false, false, true},
                          Fall{8, 2, false, false, false}, Fall{99999999, 2, false, false, false}}) {
        CSt_base b(1, f.gruppe);
        EXPECT_EQ(b.gib_spannungsebene(), f.ebene) << f.gruppe;
        EXPECT_EQ(b.ist_niederspannung(), f.ns) << f.gruppe;
        EXPECT_EQ(b.ist_mittelspannung(), f.ms) << f.gruppe;
        EXPECT_EQ(b.ist_hochspannung(), f.hs) << f.gruppe;
        // This is the plain negation of high voltage, so it is also true for group 8 and the unset
        // group, which are neither low nor medium voltage.
        EXPECT_EQ(b.ist_nicht_hochspannung(), !f.hs) << f.gruppe;
    }
}

TEST_F(StBaseTest, CopyKeepsIdsButNoLinkAndNoSubRecords)
{
    CSt_base quelle(0, 3);
    quelle.setze_id(17);
    quelle.setze_gg(netz(5, 0, 2021));
    quelle.setze_o(CQString("12"));
    quelle.setze_hg(4);
    quelle.setze_eserfassung(6);
    // Both entries name quelle as their owner. Sharing them with a copy would leave the copy with
    // entries that point back to another record.
    quelle.fuege_basis_vu_an(new CVu_base(&quelle));
    quelle.fuege_basis_fe_an(new CFe_base(&quelle));

    CSt_base kopie(quelle);
    EXPECT_EQ(kopie.gib_id(), 17);
    // The copy keeps network id 5 although its link is empty, so the id alone does not tell
    // whether a network can be reached through the record.
    EXPECT_EQ(kopie.gib_netzid(), 5);
    EXPECT_FALSE(kopie.gib_gg());
    EXPECT_TRUE(kopie.gib_basisvu().empty());
    EXPECT_TRUE(kopie.gib_basisfe().empty());
    EXPECT_EQ(kopie.gib_o(), QStringLiteral("12"));
    EXPECT_EQ(kopie.gib_hg(), 4);
    EXPECT_TRUE(kopie.ist_hoehere_gewalt_direkt());
    EXPECT_EQ(kopie.gib_eserfassung(), 6);
    EXPECT_EQ(kopie.schluessel().spgruppe, 3);
}

TEST_F(StBaseTest, BaseRecordOfAFullFault)
{
    CStoerung st(1, 2);
    // The fault has a database id and an id of its own, 88 and 3. The base record takes the
    // database id as its id, which the check for 88 tells apart.
    st.setze_iddatenbank(88);
    st.setze_id(3);
    CVDNFehlerort* fe1 = st.neuer_fehlerort(true);
    fe1->setze_ltg(24);
    st.neuer_fehlerort(true);
    // The counts 10, 11 and 12 make the stages distinguishable, so that 12 at index 2 proves the
    // order was kept.
    for (int i = 0; i < 3; ++i) st.neue_versorgungsstufe(true)->setze_anz_unterbr_kunden_direkt(10u + i);

    auto basis = std::make_unique<CSt_base>(st);
    EXPECT_EQ(basis->gib_id(), 88);
    ASSERT_EQ(basis->gib_basisfe().size(), 2u);
    ASSERT_EQ(basis->gib_basisvu().size(), 3u);
    // The new entries must name the base record as owner, not the fault they were made from, or
    // they would point at an object with a different lifetime.
    for (const CFe_base* fe : basis->gib_basisfe()) EXPECT_EQ(fe->gib_eigentuemer(), basis.get());
    for (const CVu_base* vu : basis->gib_basisvu()) EXPECT_EQ(vu->gib_eigentuemer(), basis.get());
    EXPECT_EQ(basis->gib_basisvu()[2]->gib_anz_unterbr_kunden_direkt(), 12u);
    EXPECT_TRUE(basis->ist_erster_fe_art_24());
    // A snapshot's owner is not a full fault.
    EXPECT_EQ(basis->gib_basisvu()[0]->gib_stoerung(), nullptr);
    // Destroying the base record must not touch the fault. It holds entries of its own, so the
    // fault keeps its two locations and three stages.
    basis.reset();
    EXPECT_EQ(st.gib_fehlerorte().size(), 2u);
    EXPECT_EQ(st.gib_versorgungsstufen().size(), 3u);
    EXPECT_EQ(st.gib_fehlerorte()[0]->gib_ltg(), 24);
}

TEST_F(StBaseTest, RemovingAForeignEntryChangesNothing)
{
    CSt_base a;
    CSt_base b;
    auto* fremd = new CVu_base(&b);
    b.fuege_basis_vu_an(fremd);
    a.fuege_basis_vu_an(new CVu_base(&a));
    // The entry is looked for in the record's own list. One that belongs to another record is left
    // alone, and nothing is removed in its place.
    a.entferne_basis_vu(fremd);
    EXPECT_EQ(a.gib_basisvu().size(), 1u);
    ASSERT_EQ(b.gib_basisvu().size(), 1u);
    EXPECT_EQ(b.gib_basisvu()[0]->gib_eigentuemer(), &b);
    b.entferne_basis_vu(fremd);
    EXPECT_TRUE(b.gib_basisvu().empty());

    auto* fe = new CFe_base(&a);
    a.fuege_basis_fe_an(fe);
    b.entferne_basis_fe(fe);
    EXPECT_EQ(a.gib_basisfe().size(), 1u);
}

TEST_F(StBaseTest, DestroyedBaseRecordLeavesTheList)
{
    auto b = std::make_unique<CSt_base>();
    CSt_base bleibt;
    // The list holds plain pointers, among them one to a record on the stack. It does not own
    // them, so each record has to take itself out when it is destroyed.
    gib_alle_stoerungsbasen() = {b.get(), &bleibt};
    b.reset();
    ASSERT_EQ(gib_alle_stoerungsbasen().size(), 1u);
    EXPECT_EQ(gib_alle_stoerungsbasen()[0], &bleibt);
}

// The live records filed under the number, as a set.
std::set<const CSt_base*> mit_nummer(const char* nummer)
{
    const std::vector<const CSt_base*> liste = gib_stoerungen_mit_nummer(QString::fromLatin1(nummer));
    // Turning the list into a set would hide a record filed twice, so the sizes are compared
    // first.
    EXPECT_EQ(std::set<const CSt_base*>(liste.begin(), liste.end()).size(), liste.size()) << nummer;
    return {liste.begin(), liste.end()};
}

// Goes through the ways a number can change: setting, clearing, renaming, copying, reading from a
// message and destroying. After each, the record must stand under its current number and no other;
// a leftover entry would point to a dead or renamed record.
TEST_F(StBaseTest, NumberIndexFollowsEveryWayTheNumberChanges)
{
    using Menge = std::set<const CSt_base*>;
    auto a = std::make_unique<CStoerung>(1, 1);
    // A new record has no number yet: filed with the other such records.
    EXPECT_EQ(mit_nummer("").count(a.get()), 1u);
    EXPECT_EQ(mit_nummer("IX-1").size(), 0u);
    a->setze_o(CQString("IX-1"));
    EXPECT_EQ(mit_nummer("").count(a.get()), 0u);
    EXPECT_EQ(mit_nummer("IX-1"), (Menge{a.get()}));
    // The number taken away and given again, an empty text as no text.
    a->setze_o(CQString(QString()));
    EXPECT_EQ(mit_nummer("").count(a.get()), 1u);
    EXPECT_EQ(gib_stoerungen_mit_nummer(QString()), gib_stoerungen_mit_nummer(QStringLiteral("")));
    EXPECT_EQ(mit_nummer("IX-1"), Menge{});
    a->setze_o(CQString("IX-1"));
    EXPECT_EQ(mit_nummer("IX-1"), (Menge{a.get()}));
    // The second argument leaves one record out of the answer, which lets a fault ask for others
    // with its number without finding itself.
    EXPECT_EQ(gib_stoerungen_mit_nummer(QStringLiteral("IX-1"), a.get()).size(), 0u);
    // Renamed: filed under the new number only; the same number again
    // changes nothing.
    a->setze_o(CQString("IX-2"));
    a->setze_o(CQString("IX-2"));
    EXPECT_EQ(mit_nummer("IX-1"), Menge{});
    EXPECT_EQ(mit_nummer("IX-2"), (Menge{a.get()}));

    // Copies, base records of a full fault and plain base records.
    auto kopie = std::make_unique<CStoerung>(*a);
    auto basis = std::make_unique<CSt_base>(*a);
    // A plain copy of the base record is filed as well, which makes four records under one number
    // with no call to setze_o on the three copies.
    CSt_base schlicht(*basis);
    EXPECT_EQ(mit_nummer("IX-2"), (Menge{a.get(), kopie.get(), basis.get(), &schlicht}));

    // Read from a message: the message's number.
    o2_zevav::MCSt_base nachricht;
    a->schreibe_in_nachricht(nachricht);
    // Only the number in the message is altered, so the move from "IX-2" to "IX-3" must come from
    // the reading. The entry under the old number has to go in the same step.
    nachricht.set_fo("IX-3");
    kopie->lese_aus_nachricht(nachricht);
    EXPECT_EQ(mit_nummer("IX-2"), (Menge{a.get(), basis.get(), &schlicht}));
    EXPECT_EQ(mit_nummer("IX-3"), (Menge{kopie.get()}));

    // Destroyed in any order: out of the chain, the others stay.
    basis.reset();
    EXPECT_EQ(mit_nummer("IX-2"), (Menge{a.get(), &schlicht}));
    a.reset();
    EXPECT_EQ(mit_nummer("IX-2"), (Menge{&schlicht}));
    kopie.reset();
    EXPECT_EQ(mit_nummer("IX-3"), Menge{});
    schlicht.setze_o(CQString("IX-3"));
    EXPECT_EQ(mit_nummer("IX-2"), Menge{});
    EXPECT_EQ(mit_nummer("IX-3"), (Menge{&schlicht}));
}

TEST_F(StBaseTest, NumberIndexIsKeptAcrossThreads)
{
    // Each thread makes, renumbers and destroys records of its own numbers
    // while the others do the same; every third record stays.
    constexpr int THREADS = 4;
    constexpr int RECORDS = 300;
    // Sized before the threads start and never resized while they run. Each thread touches only
    // its own inner vector, so the number index is the state they share.
    std::vector<std::vector<std::unique_ptr<CSt_base>>> bleibend(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
        threads.emplace_back([t, &bleibend] {
            for (int i = 0; i < RECORDS; ++i) {
                auto st = std::make_unique<CSt_base>();
                st->setze_o(CQString(QStringLiteral("IXT-%1-%2").arg(t).arg(i % 7)));
                // The second number replaces the first: record 6 is filed under 6 and then under
                // 1. In the end only the numbers 0 to 4 are in use, and 5 and 6 must be empty
                // again.
                st->setze_o(CQString(QStringLiteral("IXT-%1-%2").arg(t).arg(i % 5)));
                // Records not moved out here are destroyed at the end of the pass, while other
                // threads are changing the index. Each thread keeps 100 records, which makes 20
                // for each number from 0 to 4.
                if (i % 3 == 0) bleibend[static_cast<size_t>(t)].push_back(std::move(st));
            }
        });
    // The index is compared only after the threads have ended, since the answers would otherwise
    // change while they are read.
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < THREADS; ++t)
        for (int k = 0; k < 7; ++k) {
            std::set<const CSt_base*> erwartet;
            for (const auto& st : bleibend[static_cast<size_t>(t)])
                if (st->gib_o() == QStringLiteral("IXT-%1-%2").arg(t).arg(k)) erwartet.insert(st.get());
            const QByteArray nummer = QStringLiteral("IXT-%1-%2").arg(t).arg(k).toLatin1();
            EXPECT_EQ(mit_nummer(nummer.constData()), erwartet) << nummer.constData();
        }
    bleibend.clear();
    for (int t = 0; t < THREADS; ++t)
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(mit_nummer(QStringLiteral("IXT-%1-%2").arg(t).arg(k).toLatin1().constData()).size(), 0u);
}

// Another fault in the list of the same network with the same number.
TEST_F(StBaseTest, NumberUniqueAmongTheListedFaultsOfTheNetwork)
{
    const auto n = netz(1, 0, 2021);
    const auto anderes = netz(2, 0, 2021);
    // A number counts as taken only by a fault that is in the list, has the same network and
    // carries the same number. The cases below break one of these conditions at a time.
    CStoerung st(1, 1);
    st.setze_gg(n);
    st.setze_o(CQString("IXO"));
    CStoerung zweite(1, 1);
    zweite.setze_gg(n);
    zweite.setze_o(CQString("IXO"));
    struct Fall {
        const char* was;
        std::function<void()> aendere;
        bool eindeutig;
    };
    // The steps build on each other: each changes what the one before left behind, so they cannot
    // be reordered or run alone. The first also puts a null entry in the list, which must be
    // skipped.
    const std::vector<Fall> faelle = {
        {"nur selbst gelistet", [&] { gib_alle_stoerungen() = {&st, nullptr}; }, true},
        {"zweite nicht gelistet", [] {}, true},
        {"zweite gelistet", [&] { gib_alle_stoerungen().push_back(&zweite); }, false},
        {"zweite umbenannt", [&] { zweite.setze_o(CQString("IXO-2")); }, true},
        {"zurueckbenannt", [&] { zweite.setze_o(CQString("IXO")); }, false},
        {"anderes Netz", [&] { zweite.setze_gg(anderes); }, true},
        {"gleiches Netz", [&] { zweite.setze_gg(n); }, false},
        {"aus der Liste", [&] { entferne_aus_stoerungsliste(&zweite); }, true},
        {"Kopie gelistet",
         [&] {
             // A copy has the number but no network link, so the network must be set before the
             // copy can clash with st.
             auto* kopie = new CStoerung(zweite);
             kopie->setze_gg(n);
             gib_alle_stoerungen().push_back(kopie);
         },
         false},
        {"Kopie zerstoert", [&] { delete gib_alle_stoerungen().back(); }, true},
    };
    for (const Fall& f : faelle) {
        f.aendere();
        EXPECT_EQ(st.ist_o_eindeutig(), f.eindeutig) << f.was;
    }
    // More faults of that number than the index walks by address.
    std::vector<std::unique_ptr<CStoerung>> viele;
    // Twelve further faults share the number but hang on another network. They must not disturb
    // the answer until the one at index 7 moves to the network of st.
    for (int i = 0; i < 12; ++i) {
        viele.push_back(std::make_unique<CStoerung>(1, 1));
        viele.back()->setze_o(CQString("IXO"));
        viele.back()->setze_gg(anderes);
        gib_alle_stoerungen().push_back(viele.back().get());
    }
    EXPECT_TRUE(st.ist_o_eindeutig());
    // Only one of many entries is changed, and not the first or last, so a search that looks at
    // just a part of them would miss it.
    viele[7]->setze_gg(n);
    EXPECT_FALSE(st.ist_o_eindeutig());
    // Without a network never.
    CStoerung ohne(1, 1);
    ohne.setze_o(CQString("IXO-3"));
    EXPECT_FALSE(ohne.ist_o_eindeutig());
}

TEST_F(StBaseTest, RelevantBaseStages)
{
    CSt_base b;
    auto* vu = new CVu_base(&b);
    vu->setze_vutyp(2);
    b.fuege_basis_vu_an(vu);
    // A new stage of type 2 counts when asked with 0 but not with 7, and type 4 counts with 8.
    // Once marked as not relevant, the stage does not count even with 0.
    EXPECT_TRUE(b.hat_relevante_basis_vu(0));
    EXPECT_FALSE(b.hat_relevante_basis_vu(7));
    vu->setze_vutyp(4);
    EXPECT_TRUE(b.hat_relevante_basis_vu(8));
    vu->setze_vdnrelevant(false);
    EXPECT_FALSE(b.hat_relevante_basis_vu(0));
}

// A feedback fault candidate: first base location of kind 24, fhr pointing at
// the causing fault's voltage group.
CSt_base* kandidat(int gruppe, int hr, const CZeitVDN& beginn)
{
    // The caller owns the returned record; the tests put it in a unique_ptr straight away. Year,
    // code, begin and the location of kind 24 are filled in so that a test can spoil one
    // condition.
    auto* r = new CSt_base(1, gruppe);
    r->schluessel().jahr = 2021;
    r->setze_hr(hr);
    r->setze_ta(beginn);
    auto* fe = new CFe_base(r);
    fe->setze_ltg(24);
    r->fuege_basis_fe_an(fe);
    return r;
}

TEST_F(StBaseTest, FeedbackGroupWindow)
{
    CSt_base st(1, 5);
    st.schluessel().jahr = 2021;
    const CZeitVDN beginn(10, 3, 2021, 12, 0, 0, 0);
    // Without a begin there is no window to search, so the unset value comes back.
    EXPECT_EQ(st.gib_spannungsgruppe_rueckwirkung(99999999), 99999999);  // no begin
    st.setze_ta(beginn);

    struct Fall {
        int versatz;
        bool passt;
    };
    // The window reaches from one hour before the fault's begin to five minutes after it, both
    // ends included: -3600 and 300 fit, -3601 and 301 do not. The answer is the candidate's
    // voltage group, here 2.
    for (const Fall& f : {Fall{-3601, false}, Fall{-3600, true}, Fall{0, true}, Fall{300, true}, Fall{301, false}}) {
        CZeitVDN t = beginn;
        t.addiere_sekunden(f.versatz);
        std::unique_ptr<CSt_base> r(kandidat(2, 5, t));
        // The assignment replaces the candidate of the pass before, and st itself is listed too
        // and must not be taken for its own feedback.
        gib_alle_stoerungsbasen() = {&st, r.get()};
        EXPECT_EQ(st.gib_spannungsgruppe_rueckwirkung(99999999), f.passt ? 2 : 99999999) << f.versatz;
    }

    // Each of the two wrong candidates fails on one point: the code 7 does not match group 5 of
    // st, and the year 2020 differs from 2021. They stand first in the list, so the search must go
    // on past them.
    std::unique_ptr<CSt_base> falsches_hr(kandidat(2, 7, beginn));
    std::unique_ptr<CSt_base> anderes_jahr(kandidat(3, 5, beginn));
    anderes_jahr->schluessel().jahr = 2020;
    std::unique_ptr<CSt_base> gut(kandidat(0, 5, beginn));
    gib_alle_stoerungsbasen() = {falsches_hr.get(), anderes_jahr.get(), &st, gut.get()};
    // Group 0 is a real answer here and must not be confused with "nothing found", which is
    // 99999999.
    EXPECT_EQ(st.gib_spannungsgruppe_rueckwirkung(99999999), 0);
    EXPECT_EQ(st.gib_spannungsgruppe_rueckwirkung(10), 0);
    EXPECT_EQ(st.gib_spannungsgruppe_rueckwirkung(11), 99999999);
    // Filter 12 needs the candidate's network.
    EXPECT_EQ(st.gib_spannungsgruppe_rueckwirkung(12), 99999999);
    // Filters 12 and 13 look at the group of the candidate's network, not at the candidate's own.
    // With network group 5 filter 12 answers and 13 does not; with group 6 it is the other way
    // round. The group returned stays 0.
    gut->setze_gg(netz(1, 1, 2021, 5));
    EXPECT_EQ(st.gib_spannungsgruppe_rueckwirkung(12), 0);
    EXPECT_EQ(st.gib_spannungsgruppe_rueckwirkung(13), 99999999);
    // Filter 13 asks the candidate's network for extra-high voltage.
    gut->setze_gg(netz(1, 1, 2021, 6));
    EXPECT_EQ(st.gib_spannungsgruppe_rueckwirkung(12), 99999999);
    EXPECT_EQ(st.gib_spannungsgruppe_rueckwirkung(13), 0);
}

}  // namespace

// ---- network link ----

namespace {

// The network collection of a server: look-up in the loaded networks,
// creation into the store.
class VerknuepfungTest : public StBaseTest {
protected:
    VerknuepfungTest()
    {
        // The networks are global, so they are emptied before and after each test. Otherwise a
        // network created by one test would be found by the next, and the counts of created
        // networks would be wrong.
        leere_netze();
        // Mode 1 is the server, the mode in which a missing network may be created.
        CSessionVars::gib_instanz().setze_modus_wert(1);
    }
    ~VerknuepfungTest() override { leere_netze(); }

    // Networks created by the link: those in the store's key index.
    static int angelegt() { return static_cast<int>(gib_netz_index().size()); }

    static std::unique_ptr<CStoerung> stoerung(const char* netz_nr)
    {
        // The faults differ only in the network number handed in, so two calls with the same
        // number share one network key.
        auto st = std::make_unique<CStoerung>(1, 2);
        st->setze_schluessel(netz_test::schluessel(2, "10042", netz_nr, 2021));
        return st;
    }

    // Collects the log messages of a test; zaehle counts those that contain the given text, so a
    // part of a message is enough.
    infobasis_test::Sammler flog;
};

const char* const FEHLT = "ist nicht vorhanden! Das Netz wird angelegt";

TEST_F(VerknuepfungTest, RealesNetzEinerStoerung)
{
    CSt_base b;
    EXPECT_FALSE(b.gib_ggdatensatz());
    auto mutter = netz(3, 1, 2021);
    b.setze_gg(mutter);
    EXPECT_EQ(b.gib_ggdatensatz(), mutter);
    // A virtual network is not a real one. Its real network is its mother, and as long as none is
    // set the answer is empty.
    auto v = std::make_shared<CGGDatensatzVirtuell>(mutter->schluessel, CQString("V"), CQString(""));
    b.setze_gg(v);
    EXPECT_FALSE(b.gib_ggdatensatz());
    // The mother is set after b was linked and is still found, so the real network is worked out
    // at the call and not kept from the time of linking.
    v->setze_mutternetz(mutter);
    EXPECT_EQ(b.gib_ggdatensatz(), mutter);
    b.setze_gg(std::make_shared<CGGDatensatzBasis>());
    EXPECT_FALSE(b.gib_ggdatensatz());
}

TEST_F(VerknuepfungTest, VorhandenesNetzWirdVerknuepft)
{
    auto n = netz(77, 1, 2021);
    // The key is set to exactly that of the fault, since the look-up goes by key and not by id.
    n->schluessel = netz_test::schluessel(2, "10042", "7", 2021);
    gib_netzliste().push_back(n);
    auto st = stoerung("7");
    st->verknuepfe_lokal();
    EXPECT_EQ(st->gib_gg(), n);
    EXPECT_EQ(st->gib_netzid(), 77);
    // The loaded networks and the store's key index are separate. Zero here means that the network
    // was found in the first and nothing was added to the second.
    EXPECT_EQ(angelegt(), 0);
    EXPECT_EQ(flog.zaehle(FEHLT), 0);
}

TEST_F(VerknuepfungTest, FehlendesNetzWirdEinmalAngelegt)
{
    auto st = stoerung("8");
    st->verknuepfe_lokal();
    EXPECT_EQ(flog.zaehle(FEHLT), 1);
    EXPECT_EQ(flog.zaehle(QStringLiteral("Netz 2021 10042 20 kV 8 ist nicht vorhanden!")), 1);
    ASSERT_EQ(angelegt(), 1);
    ASSERT_TRUE(st->gib_gg());
    EXPECT_EQ(st->gib_gg(), gib_netz_index().begin()->second);
    EXPECT_EQ(st->gib_gg()->schluessel, st->schluessel());
    // A network created by the link has no id yet, so -1 here does not mean that the link is
    // missing.
    EXPECT_EQ(st->gib_netzid(), -1);

    // A second fault with the same key must find the network just created. Without that each fault
    // would make its own, and the message would appear twice.
    auto zweite = stoerung("8");
    zweite->verknuepfe_lokal();
    EXPECT_EQ(zweite->gib_gg(), st->gib_gg());
    EXPECT_EQ(angelegt(), 1);
    EXPECT_EQ(flog.zaehle(FEHLT), 1);
}

TEST_F(VerknuepfungTest, Kundenversion27LaesstDieStoerungOhneNetz)
{
    // Customer version 27 creates no missing networks and logs no message, even in server mode.
    kunde(27);
    auto st = stoerung("9");
    st->verknuepfe_lokal();
    EXPECT_FALSE(st->gib_gg());
    EXPECT_EQ(st->gib_netzid(), -1);
    EXPECT_EQ(angelegt(), 0);
    EXPECT_EQ(flog.zaehle(FEHLT), 0);
}

TEST_F(VerknuepfungTest, OhneServerOderClientBleibtDieStoerungOhneNetz)
{
    // neither server nor client: the collection finds and creates nothing
    CSessionVars::gib_instanz().setze_modus_wert(0);
    // A network with this very key is loaded, so the empty result comes from the session mode and
    // not from missing data.
    netz_test::geladen(netz_test::schluessel(2, "10042", "9", 2021), 1);
    auto st = stoerung("9");
    // Starts with a link to another network. The failed look-up must clear it and set the id back
    // to -1, not leave the old network in place.
    st->setze_gg(netz(4, 1, 2021));
    st->verknuepfe_lokal();
    EXPECT_FALSE(st->gib_gg());
    EXPECT_EQ(st->gib_netzid(), -1);
    // The message announces a new network even though none is created in this mode.
    EXPECT_EQ(flog.zaehle(FEHLT), 1);
}

TEST_F(VerknuepfungTest, ZugriffsmodusWaehltDenWeg)
{
    std::vector<o2_zevav::MVerknuepfeStoeAnfrage> gesendet;
    // Catches the requests instead of sending them. The callback refers to the local vector, so it
    // must not be called after this test has ended.
    gib_stoerung_dienste().verknuepfe_stoerung_mit_gg = [&](const o2_zevav::MVerknuepfeStoeAnfrage& a) {
        gesendet.push_back(a);
    };
    auto st = stoerung("5");
    // Neither client nor server: nothing.
    CSessionVars::gib_instanz().setze_modus_wert(0);
    st->verknuepfe();
    EXPECT_EQ(angelegt(), 0);
    EXPECT_EQ(flog.zaehle(FEHLT), 0);
    EXPECT_TRUE(gesendet.empty());
    // Client: the server is asked with the fault's key twice.
    CSessionVars::gib_instanz().setze_modus_wert(2);
    st->verknuepfe();
    EXPECT_EQ(angelegt(), 0);
    EXPECT_EQ(flog.zaehle(FEHLT), 0);
    ASSERT_EQ(gesendet.size(), 1u);
    CSchluessel s, n;
    // Both keys are read back from the message, because a part left out of it would not show in
    // the number of requests.
    s.lese_aus_nachricht(gesendet[0].sschluessel());
    n.lese_aus_nachricht(gesendet[0].nschluessel());
    EXPECT_EQ(s, st->schluessel());
    EXPECT_EQ(n, st->schluessel());
    // Sending the request does not link the fault, so callers on a client must not expect a
    // network right after the call.
    EXPECT_FALSE(st->gib_gg());
    // Server: linked here.
    CSessionVars::gib_instanz().setze_modus_wert(1);
    st->verknuepfe();
    EXPECT_EQ(angelegt(), 1);
    EXPECT_TRUE(st->gib_gg());
    // Still one request: the server links directly and does not go through the service.
    EXPECT_EQ(gesendet.size(), 1u);
}

TEST_F(VerknuepfungTest, AlleStoerungenWerdenVerknuepft)
{
    auto a = stoerung("1");
    auto b = stoerung("2");
    auto c = stoerung("1");
    // The first and third fault share a key, so three faults must lead to two networks.
    gib_alle_stoerungen() = {a.get(), b.get(), c.get()};
    verknuepfe_alle_stoerungen();
    ASSERT_TRUE(a->gib_gg());
    EXPECT_EQ(c->gib_gg(), a->gib_gg());
    ASSERT_TRUE(b->gib_gg());
    EXPECT_NE(b->gib_gg(), a->gib_gg());
    EXPECT_EQ(angelegt(), 2);
    // The link and the look-up by key must lead to the same object, not to two networks with equal
    // keys.
    EXPECT_EQ(a->gib_gg(), gib_netz_zu_schluessel(a->schluessel()));
    EXPECT_EQ(b->gib_gg(), gib_netz_zu_schluessel(b->schluessel()));
}

}  // namespace
