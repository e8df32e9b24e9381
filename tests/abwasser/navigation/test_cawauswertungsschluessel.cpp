// The sewage evaluation key: open fields match anything, fwert1 takes no
// part, and the order lists keys descending.
#include "abwasser/navigation/cawauswertungsschluessel.h"

#include "foundation/widgets/cbasisschluessel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Checks two separate rules of the evaluation key. passt_zu compares a stored key with a search
// key and lets an open field on either side match, while operator< gives the strict order a
// std::map needs and knows no open fields. The helper sets only operator, network and year and
// leaves the rest at its defaults, so a test changes just the fields it is about.
CAWAuswertungsschluessel schluessel(const char* evu, const char* netz, int jahr)
{
    CAWAuswertungsschluessel k;
    k.fevunr = CQString(evu);
    k.fnetznr = CQString(netz);
    k.fjahr = jahr;
    return k;
}

TEST(AWAuswertungsschluessel, AusNetzschluesselSindDieUebrigenFelderOffen)
{
    // The 7 from the basic key is not taken over: both value fields stay 0.
    const CAWAuswertungsschluessel k(CBasisSchluessel(7, CQString("EVU1"), CQString("N01"), 2021));
    EXPECT_EQ(QString(k.fevunr), QStringLiteral("EVU1"));
    EXPECT_EQ(QString(k.fnetznr), QStringLiteral("N01"));
    EXPECT_EQ(k.fjahr, 2021);
    EXPECT_EQ(k.fwert1, 0);
    EXPECT_EQ(k.fwert2, 0);
    // These four are open at 99999999, whereas fjahr and fwert2 are open at 0.
    for (int m : {k.fmerkmal1, k.fmerkmal2, k.fmerkmal3, k.fmerkmal4}) EXPECT_EQ(m, 99999999);
    EXPECT_TRUE(k.ftext.isEmpty());
}

TEST(AWAuswertungsschluessel, PasstZuMitOffenenFeldern)
{
    CAWAuswertungsschluessel gespeichert = schluessel("EVU1", "N01", 2021);
    gespeichert.fwert1 = 4;
    gespeichert.fwert2 = 3;
    // Of the four only fmerkmal2 is set in the stored key. A search with 1 fails against this 8,
    // while values for fmerkmal1 or fmerkmal4 meet an open field and match.
    gespeichert.fmerkmal2 = 8;
    gespeichert.ftext = CQString("a");
    struct SFall {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*aendere)(CAWAuswertungsschluessel&);
        bool passt;
    };
    const SFall faelle[] = {
        {"gleich", [](CAWAuswertungsschluessel&) {}, true},
        {"anderes fwert1", [](CAWAuswertungsschluessel& k) { k.fwert1 = 9; }, true},
        {"evu offen", [](CAWAuswertungsschluessel& k) { k.fevunr = CQString(); }, true},
        {"anderer evu", [](CAWAuswertungsschluessel& k) { k.fevunr = CQString("EVU2"); }, false},
        {"evu anders gross", [](CAWAuswertungsschluessel& k) { k.fevunr = CQString("evu1"); }, false},
        {"anderes netz", [](CAWAuswertungsschluessel& k) { k.fnetznr = CQString("N02"); }, false},
        {"jahr offen", [](CAWAuswertungsschluessel& k) { k.fjahr = 0; }, true},
        {"anderes jahr", [](CAWAuswertungsschluessel& k) { k.fjahr = 2020; }, false},
        {"anderes fwert2", [](CAWAuswertungsschluessel& k) { k.fwert2 = 1; }, false},
        {"fwert2 offen", [](CAWAuswertungsschluessel& k) { k.fwert2 = 0; }, true},
        {"anderes merkmal2", [](CAWAuswertungsschluessel& k) { k.fmerkmal2 = 1; }, false},
        {"merkmal1 gesetzt gegen offen", [](CAWAuswertungsschluessel& k) { k.fmerkmal1 = 5; }, true},
        {"anderes merkmal4", [](CAWAuswertungsschluessel& k) { k.fmerkmal4 = 1; }, true},
        {"anderer text", [](CAWAuswertungsschluessel& k) { k.ftext = CQString("b"); }, false},
    };
    for (const SFall& f : faelle) {
        // Each case changes a fresh copy, so the changes do not add up.
        CAWAuswertungsschluessel suche = gespeichert;
        f.aendere(suche);
        EXPECT_EQ(gespeichert.passt_zu(suche), f.passt) << f.name;
    }
    // A search key from a network key matches whatever the other fields hold.
    const CAWAuswertungsschluessel netz(CBasisSchluessel(0, CQString("EVU1"), CQString("N01"), 2021));
    EXPECT_TRUE(gespeichert.passt_zu(netz));
    // A stored key without operator matches every operator.
    EXPECT_TRUE(schluessel("", "N01", 2021).passt_zu(schluessel("EVU9", "N01", 2021)));
}

TEST(AWAuswertungsschluessel, OrdnungAbsteigendOhneFwert1)
{
    std::map<CAWAuswertungsschluessel, int> karte;
    karte[schluessel("E", "N", 2020)] = 1;
    karte[schluessel("E", "N", 2021)] = 2;
    CAWAuswertungsschluessel gleich = schluessel("E", "N", 2021);
    gleich.fwert1 = 77;
    // Differs from the 2021 key only in fwert1. Neither key is less than the other, so the map
    // overwrites the value 2 with 3 and stays at two entries.
    karte[gleich] = 3;
    ASSERT_EQ(karte.size(), 2u);
    EXPECT_EQ(karte.begin()->first.fjahr, 2021);
    EXPECT_EQ(karte.begin()->second, 3);
    // Field by field, the greater value first.
    CAWAuswertungsschluessel a = schluessel("E", "N", 2021);
    CAWAuswertungsschluessel b = a;
    // The 5 stands against the open 99999999 in a, and the greater value comes first, so a
    // precedes b.
    b.fmerkmal4 = 5;
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    b = a;
    b.ftext = CQString("x");
    EXPECT_TRUE(b < a);
    // The operator decides before network and year: F comes before E although A and 1 are the
    // smaller values.
    EXPECT_TRUE(schluessel("F", "A", 1) < schluessel("E", "Z", 9));
    // A key must not be less than itself, or std::map would not work.
    EXPECT_FALSE(a < a);
}

}  // namespace
