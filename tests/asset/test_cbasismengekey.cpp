/*
 * Checks when a quantity key counts as complete, when two keys match and how keys sort in a map.
 * Each test starts from one fully filled key and changes single fields, so a failed check points
 * to the field changed last.
 */
#include "asset/cbasismengekey.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Subclass and types are 0, which counts as filled; only 99999999 marks an open code.
CBasisMengeKey vollstaendig()
{
    CBasisMengeKey k;
    k.fnetzschluessel.evunummer = CQString("12345");
    k.fnetzschluessel.spgruppe = E_SPG_20KV;
    k.fclass = 1;
    k.fsubclass = 0;
    k.ftyp1 = 0;
    k.ftyp2 = 0;
    k.fbjahr = 1990;
    return k;
}

}  // namespace

TEST(BasisMengeKey, VollstaendigOhneBerichtsjahr)
{
    EXPECT_FALSE(CBasisMengeKey().ist_vollstaendig());
    CBasisMengeKey k = vollstaendig();
    EXPECT_TRUE(k.ist_vollstaendig());
    k.fnetzschluessel.jahr = 0;
    EXPECT_TRUE(k.ist_vollstaendig());
    k.fnetzschluessel.evunummer.clear();
    EXPECT_FALSE(k.ist_vollstaendig());
    k.fpflicht_evunr = false;
    EXPECT_TRUE(k.ist_vollstaendig());
    k.fbjahr = 99999999;
    EXPECT_FALSE(k.ist_vollstaendig());
    k.fpflicht_bjahr = false;
    EXPECT_TRUE(k.ist_vollstaendig());
    k.ftyp2 = 99999999;
    EXPECT_FALSE(k.ist_vollstaendig());
}

TEST(BasisMengeKey, PasstZuMitOffenenCodes)
{
    const CBasisMengeKey a = vollstaendig();
    CBasisMengeKey b = a;
    b.fbjahr = 99999999;
    EXPECT_TRUE(a.passt_zu(b));
    EXPECT_TRUE(b.passt_zu(a));
    b.fbjahr = 1991;
    EXPECT_FALSE(a.passt_zu(b));
    b = a;
    b.fnetzschluessel.evunummer = CQString("999");
    EXPECT_FALSE(a.passt_zu(b));
    b = a;
    b.fpflicht_bjahr = false;
    // The years are equal here. Only the flag differs, and it plays no part in matching.
    EXPECT_TRUE(a.passt_zu(b));
}

TEST(BasisMengeKey, OrdnungHoeheKlasseZuerst)
{
    std::map<CBasisMengeKey, int> karte;
    for (uint32_t klasse : {1u, 3u, 2u})
        for (uint32_t unter : {1u, 2u}) {
            CBasisMengeKey k = vollstaendig();
            k.fclass = klasse;
            k.fsubclass = unter;
            karte[k] = static_cast<int>(klasse * 10 + unter);
        }
    std::vector<int> reihe;
    for (const auto& [k, wert] : karte) reihe.push_back(wert);
    // The values are class * 10 + subclass, so 32 is class 3, subclass 2. Within one network both
    // sort downwards.
    EXPECT_EQ(reihe, (std::vector<int>{32, 31, 22, 21, 12, 11}));

    // Different networks: the smaller voltage group first.
    CBasisMengeKey klein = vollstaendig();
    CBasisMengeKey gross = vollstaendig();
    klein.fnetzschluessel.spgruppe = E_SPG_10KV;
    gross.fclass = 4;
    // By class alone gross would come first, with 4 against 1.
    EXPECT_TRUE(klein < gross);
    EXPECT_FALSE(gross < klein);
}
