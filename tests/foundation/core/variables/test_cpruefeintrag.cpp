/*
 * Checks entries that take their state from one of three sources: a fixed number, a calculation
 * method or a variable descriptor. The constructor decides the source, and gib_zustand works out
 * the state when asked, using the shared set of active methods. Inserting a method can therefore
 * change the state of entries that already exist.
 */
#include <gtest/gtest.h>

#include "foundation/core/cfehler.h"
#include "foundation/core/variables/cpruefeintrag.h"
#include "foundation/core/variables/cvariablebeschr.h"

namespace {

// Leaves the set of active calculation methods as it found it.
struct AktiveVerfahren {
    ~AktiveVerfahren() { gib_aktive_verfahren().clear(); }
};

}  // namespace

TEST(CPruefeintrag, LaufendeNummernSteigenUmEins) {
    CPruefeintrag a(3, "a");
    CPruefeintrag b(SVerfahren{1}, "b");
    CPruefeintrag c(static_cast<const CVariableBeschr*>(nullptr), "c");
    // The first number depends on how many entries were made before, so the exact checks use
    // differences.
    EXPECT_GE(a.fnummer, 2);
    EXPECT_EQ(b.fnummer, a.fnummer + 1);
    EXPECT_EQ(c.fnummer, b.fnummer + 1);
    const CPruefeintrag kopie = c;  // copies keep the number
    EXPECT_EQ(kopie.fnummer, c.fnummer);
    EXPECT_EQ(kopie.ftext, "c");
}

TEST(CPruefeintrag, Felder) {
    CPruefeintrag z(3, "z");
    EXPECT_EQ(z.fbeschreibung, nullptr);
    EXPECT_EQ(z.fzustand, 3);
    EXPECT_EQ(z.fverfahren, 99999999);
    CPruefeintrag v(SVerfahren{7}, "v");
    EXPECT_EQ(v.fzustand, 5);
    EXPECT_EQ(v.fverfahren, 7);
    CVariableBeschr* b = gib_standard_beschreiber<int>();
    CPruefeintrag d(b, "d");
    EXPECT_EQ(d.fbeschreibung, b);
    EXPECT_EQ(d.fzustand, 5);
    EXPECT_EQ(d.fverfahren, 99999999);
}

TEST(CPruefeintrag, WirksamerZustand) {
    AktiveVerfahren aufraeumen;
    CPruefeintrag mit_verfahren(SVerfahren{7}, "m");
    CPruefeintrag mit_zustand(3, "z");
    CVariableBeschrTemplate<int> beschr("n", "h", "", funktion_klasse(), false, 0, 20, nullptr, false, SZeitpunkt(),
                                        nullptr, 5, false, false, false);
    // Slot 0 applies while no method is active and slot 7 once method 7 is, so this entry moves
    // from 4 to 2.
    beschr.fzustaende[0] = 4;
    beschr.fzustaende[7] = 2;
    CPruefeintrag mit_beschr(&beschr, "b");

    EXPECT_EQ(mit_verfahren.gib_zustand(), 0);
    EXPECT_EQ(mit_zustand.gib_zustand(), 3);
    EXPECT_EQ(mit_beschr.gib_zustand(), 4);

    gib_aktive_verfahren().insert(7);
    // An entry made from a method reports 0 while the method is inactive and 4 once it is active,
    // not its stored fzustand of 5.
    EXPECT_EQ(mit_verfahren.gib_zustand(), 4);
    EXPECT_EQ(mit_zustand.gib_zustand(), 3);
    EXPECT_EQ(mit_beschr.gib_zustand(), 2);
}

TEST(CPruefeintrag, Zustandscodes) {
    // Of the inputs tried, 0, 1 and 5 to 7 have a code other than 0; the rest, including -1 and 8,
    // give 0.
    const std::pair<int, int> faelle[] = {{0, 2}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 4},
                                          {6, 4}, {7, 4}, {8, 0}, {-1, 0}};
    for (const auto& f : faelle) EXPECT_EQ(bilde_zustandscode(f.first), f.second) << f.first;
    EXPECT_TRUE(ist_unter_drei(-1));
    EXPECT_TRUE(ist_unter_drei(2));
    EXPECT_FALSE(ist_unter_drei(3));
}
