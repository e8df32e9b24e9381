// Voltage groups and levels by customer version and year, the level bounds
// and the code lists of the result keys.
#include "zevav/evaluations/katalog_spannung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stands for "no level" or "no group" in results, and for "nothing selected" when passed as the
// chosen value.
constexpr int NG = 99999999;

class KatalogSpannung : public ::testing::Test {
protected:
    // The customer version lives in the session store (mode 1).
    KatalogSpannung() : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        // The mode has to be set before the version is read, which is why falt is filled here and
        // not in the initialiser list.
        CSessionVars::gib_instanz().setze_modus_wert(1);
        falt = gib_ovmisc_kundenversion();
    }
    ~KatalogSpannung() override
    {
        // The version goes back while mode 1 still applies, the mode it was read under; only then
        // is the mode itself restored.
        setze_kundenversion(falt);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    int fmodus;
    unsigned falt = 0;
};

// German (0), the exceptions 19 and 23, an Austrian variant (5).
const unsigned kVersionen[] = {0, 1, 19, 23, 5, 79};

TEST_F(KatalogSpannung, EbeneDerGruppeNachVersionUndJahr)
{
    struct Fall {
        unsigned version;
        int code;
        int jahr;
        int ebene;
    };
    // Group 4 depends on version and year: version 0 puts it in level 12 for 2005 and in level 11
    // from 2006, while versions 19 and 23 keep it in 12 in 2010. Group 6 is in 13 for version 0
    // but in 12 for version 23. Codes that already are levels, such as 10 and 13, come back
    // unchanged.
    const Fall faelle[] = {
        {0, 4, 2005, 12}, {0, 4, 2006, 11}, {1, 4, 2020, 11}, {19, 4, 2010, 12}, {23, 4, 2010, 12},
        {5, 4, 2010, 12}, {79, 4, 2010, 12}, {0, 6, 2010, 13}, {23, 6, 2010, 12}, {0, 0, 0, 10},
        {0, 3, 0, 11},    {0, 5, 0, 12},     {0, 7, 0, 13},    {0, 10, 0, 10},    {0, 13, 0, 13},
        {0, 20, 2010, NG}, {0, 8, 2010, NG}, {0, 9, 0, NG},    {0, 14, 0, NG},    {0, -1, 0, NG},
        {0, NG, 0, NG},   {0, 21, 0, NG},
    };
    for (const Fall& f : faelle) {
        setze_kundenversion(f.version);
        EXPECT_EQ(gib_spannungsebene(f.code, f.jahr), f.ebene)
            << "version " << f.version << " code " << f.code << " jahr " << f.jahr;
    }
}

TEST_F(KatalogSpannung, GrenzenDerEbene)
{
    struct Fall {
        unsigned version;
        int code;
        bool niedrigste;
        int gruppe;
    };
    // For version 0 in 2010 level 11 spans groups 1 to 4, level 12 only group 5 and level 13
    // groups 6 to 7. With version 19 group 4 moves over, so 11 ends at 3 and 12 starts at 4. A
    // code that is a group is returned as it is, whichever bound is asked for.
    const Fall faelle[] = {
        {0, 11, false, 4}, {19, 11, false, 3}, {23, 11, false, 3}, {5, 11, false, 3}, {0, 11, true, 1},
        {0, 12, true, 5},  {19, 12, true, 4},  {0, 12, false, 5},  {23, 12, false, 6}, {0, 13, true, 6},
        {23, 13, true, 7}, {0, 13, false, 7},  {23, 13, false, 7}, {0, 10, true, 0},   {0, 10, false, 0},
        {0, 6, false, 6},  {23, 2, true, 2},   {0, 20, true, NG},  {0, 8, false, NG},  {0, NG, true, NG},
    };
    for (const Fall& f : faelle) {
        setze_kundenversion(f.version);
        EXPECT_EQ(gib_spannungsgruppe(f.code, 2010, f.niedrigste), f.gruppe)
            << "version " << f.version << " code " << f.code << " niedrigste " << f.niedrigste;
    }
}

// Every group between the bounds of a level maps back to that level, and no
// other group does.
TEST_F(KatalogSpannung, GrenzenUmfassenGenauDieGruppenDerEbene)
{
    for (unsigned version : kVersionen) {
        setze_kundenversion(version);
        // 2005 and 2006 lie on either side of the year in which group 4 changes its level.
        for (int jahr : {0, 2005, 2006, 2020}) {
            for (int ebene = 10; ebene <= 13; ++ebene) {
                const int von = gib_spannungsgruppe(ebene, jahr, true);
                const int bis = gib_spannungsgruppe(ebene, jahr, false);
                // Compares two truth values, so a group missing from the range fails as well as
                // one too many. For version 0 in 2006 level 12 has both bounds at 5, so only group
                // 5 may map to 12.
                for (int g = 0; g <= 7; ++g)
                    EXPECT_EQ(g >= von && g <= bis, gib_spannungsebene(g, jahr) == ebene)
                        << "version " << version << " jahr " << jahr << " ebene " << ebene << " gruppe " << g;
            }
        }
    }
}

TEST_F(KatalogSpannung, SpannungswerteDesBereichs)
{
    struct Fall {
        unsigned version;
        bool nach_gruppe;
        int gewaehlt;
        int unten;
        int oben;
        std::vector<int> werte;
    };
    // A chosen value is returned alone, without regard to version or bounds: version 23 skips
    // group 7 in the range 0 to 7 but returns it when chosen, and even 20 comes back. With nothing
    // chosen, version 23 also leaves out groups 0 and 3 and levels 10 and 13. Bounds in reverse
    // order, 5 to 4, give an empty list.
    const Fall faelle[] = {
        {0, true, NG, 1, 4, {1, 2, 3, 4}},
        {23, true, NG, 1, 4, {1, 2, 4}},
        {0, true, NG, 0, 7, {0, 1, 2, 3, 4, 5, 6, 7}},
        {23, true, NG, 0, 7, {1, 2, 4, 5, 6}},
        // Group 0 and level 10 need no upper bound.
        {0, true, NG, -5, -1, {0}},
        {0, false, NG, 10, 13, {10, 11, 12, 13}},
        {23, false, NG, 10, 13, {11, 12}},
        {0, false, NG, 11, 12, {11, 12}},
        {0, false, NG, 0, 9, {10}},
        {0, true, 5, 0, 7, {5}},
        {23, true, 7, 0, 7, {7}},
        {0, false, 20, 10, 13, {20}},
        {0, true, NG, 5, 4, {}},
    };
    for (const Fall& f : faelle) {
        setze_kundenversion(f.version);
        EXPECT_EQ(gib_spannungswerte(f.nach_gruppe, f.gewaehlt, f.unten, f.oben), f.werte)
            << "version " << f.version << " gruppe " << f.nach_gruppe << " " << f.unten << ".." << f.oben;
    }
}

TEST_F(KatalogSpannung, SchluesselmerkmaleOhneUndMitAuswahl)
{
    EXPECT_EQ(gib_netzarten(NG), (std::vector<int>{0, 1, 2, 4}));
    EXPECT_EQ(gib_sternpunkte(NG), (std::vector<int>{1, 2, 3, 4, 6, 7}));
    EXPECT_EQ(gib_erdschlusswerte(NG), (std::vector<int>{0, 1, 2, 4}));
    // A choice is passed through unchecked: 5 is in none of the three default lists. 0 counts as a
    // real choice, since only NG means none.
    for (int gewaehlt : {0, 3, 5}) {
        EXPECT_EQ(gib_netzarten(gewaehlt), std::vector<int>{gewaehlt});
        EXPECT_EQ(gib_sternpunkte(gewaehlt), std::vector<int>{gewaehlt});
        EXPECT_EQ(gib_erdschlusswerte(gewaehlt), std::vector<int>{gewaehlt});
    }
}

}  // namespace
