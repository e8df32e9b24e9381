// The water evaluation item key: built from a network key, matched with
// unset fields as wildcards.
#include "wasser/forms/cwasserauswertitemschluessel.h"
#include "wasser/model/cwasserschluessel.h"

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// A network key supplies only stage, operator, network number and year. The remaining fields start
// unset, and the marker differs: 0 for fnummer1 and fnummer2, 99999999 for fnummer3 and fnummer6,
// empty for the text.
TEST(WasserAuswertItemSchluessel, AusDemNetzschluessel)
{
    const CWasserAuswertItemSchluessel k(CWasserSchluessel(3, CQString("E1"), CQString("N1"), 2024));
    EXPECT_EQ(k.fdruckstufe, 3);
    EXPECT_EQ(QString(k.fevunr), QStringLiteral("E1"));
    EXPECT_EQ(QString(k.fnetznr), QStringLiteral("N1"));
    EXPECT_EQ(k.fjahr, 2024);
    EXPECT_EQ(k.fnummer1, 0);
    EXPECT_EQ(k.fnummer2, 0);
    EXPECT_EQ(k.fnummer3, 99999999);
    EXPECT_EQ(k.fnummer6, 99999999);
    EXPECT_TRUE(k.ftext.isEmpty());
}

TEST(WasserAuswertItemSchluessel, UngesetzteFelderPassenZuAllem)
{
    using K = CWasserAuswertItemSchluessel;
    // The reference has its four network fields set and the rest unset, so a case that sets
    // another field meets a wildcard.
    const K netz(CWasserSchluessel(3, CQString("E1"), CQString("N1"), 2024));
    const K leer;
    struct SFall {
        const char* was;
        void (*aendere)(K&);
        bool passt;
    };
    // Each case changes one field of a copy of netz. The open value depends on the field: 0 for
    // the year, 99999999 for the stage, where 0 is a real value and must not match 3.
    const SFall faelle[] = {
        {"gleich", [](K&) {}, true},
        {"Nummer 1 nur hier gesetzt", [](K& k) { k.fnummer1 = 2; }, true},
        {"Jahr 0", [](K& k) { k.fjahr = 0; }, true},
        {"Jahr anders", [](K& k) { k.fjahr = 2023; }, false},
        {"Stufe offen", [](K& k) { k.fdruckstufe = 99999999; }, true},
        {"Stufe 0 ist gesetzt", [](K& k) { k.fdruckstufe = 0; }, false},
        {"Betreiber 01", [](K& k) { k.fevunr = CQString("01"); }, false},
        {"Betreiber leer", [](K& k) { k.fevunr = CQString(); }, true},
        {"Netz anders", [](K& k) { k.fnetznr = CQString("n1"); }, false},
        {"Nummer 4 nur hier gesetzt", [](K& k) { k.fnummer4 = 0; }, true},
        {"Text anders", [](K& k) { k.ftext = CQString("x"); }, true},
    };
    for (const SFall& f : faelle) {
        K anders = netz;
        f.aendere(anders);
        EXPECT_EQ(netz.passt_zu(anders), f.passt) << f.was;
        // Matching has to give the same answer from both sides, whichever key holds the wildcard.
        EXPECT_EQ(anders.passt_zu(netz), f.passt) << f.was;
        EXPECT_TRUE(leer.passt_zu(anders)) << f.was;
        EXPECT_TRUE(anders.passt_zu(leer)) << f.was;
    }
    K a = netz;
    K b = netz;
    a.fnummer1 = 1;
    b.fnummer1 = 2;
    // With both sides set, 1 against 2 fails; setting one back to 0 reopens the field.
    EXPECT_FALSE(a.passt_zu(b));
    b.fnummer1 = 0;
    EXPECT_TRUE(a.passt_zu(b));
    a.ftext = CQString("x");
    b.ftext = CQString("y");
    EXPECT_FALSE(a.passt_zu(b));
    b.ftext = a.ftext;
    a.fnummer4 = 1;
    b.fnummer4 = 0;  // 0 is a set value here
    EXPECT_FALSE(a.passt_zu(b));
}

}  // namespace
}  // namespace orvesta::test
