// The sorted vector against the map it replaces: the same operations in
// the same order leave the same keys and values.
#include "asset/sortierte_zuordnung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

std::vector<std::pair<int32_t, double>> paare(const CBaujahrMengen& m) { return {m.begin(), m.end()}; }
std::vector<std::pair<int32_t, double>> paare(const std::map<int32_t, double>& m) { return {m.begin(), m.end()}; }

}  // namespace

TEST(BaujahrMengen, EinfuegenWieDieMap)
{
    // Years in front, between, behind and again (the new cohort of a year).
    const std::vector<std::vector<int32_t>> folgen = {
        {2000, 2010, 2025}, {2025, 2010, 2000}, {2010, 2000, 2025, 2010, 2005}, {1990, 1990}, {}};
    for (const auto& folge : folgen) {
        CBaujahrMengen m;
        std::map<int32_t, double> soll;
        double menge = 1.0;
        for (int32_t jahr : folge) {
            const auto [it, neu] = m.try_emplace(jahr, menge);
            const auto [soll_it, soll_neu] = soll.try_emplace(jahr, menge);
            EXPECT_EQ(neu, soll_neu);
            EXPECT_EQ(it->second, soll_it->second);
            m[jahr] += 0.5;
            soll[jahr] += 0.5;
            menge += 1.0;
        }
        EXPECT_EQ(paare(m), paare(soll));
        EXPECT_EQ(m.size(), soll.size());
    }
}

TEST(BaujahrMengen, ListeUndMapGebenDieOrdnungDerMap)
{
    // Of equal years the first holds, as when a map is built from the list.
    const CBaujahrMengen aus_liste{{1990, 5.0}, {1989, 3.0}, {1990, 9.0}, {2000, 7.0}};
    const std::map<int32_t, double> soll{{1990, 5.0}, {1989, 3.0}, {1990, 9.0}, {2000, 7.0}};
    EXPECT_EQ(paare(aus_liste), paare(soll));
    EXPECT_EQ(CBaujahrMengen(soll), aus_liste);
}

TEST(BaujahrMengen, SuchenOhneAnzulegen)
{
    CBaujahrMengen m{{2000, 1.0}, {2010, 2.0}};
    for (int32_t jahr : {1999, 2005, 2011}) {
        EXPECT_EQ(m.find(jahr), m.end());
        EXPECT_EQ(m.count(jahr), 0u);
    }
    ASSERT_NE(m.find(2010), m.end());
    EXPECT_EQ(m.find(2010)->second, 2.0);
    EXPECT_EQ(m.size(), 2u);
    m.clear();
    EXPECT_TRUE(m.empty());
}

TEST(BaujahrMengen, AusSortiertenHaeltDerErsteGleicherSchluessel)
{
    // As emplace one by one into a map: the first of equal keys holds.
    std::vector<std::pair<int64_t, int>> reihe{{7, 1}, {3, 2}, {7, 3}, {5, 4}, {3, 5}, {9, 6}};
    std::map<int64_t, int> soll;
    for (const auto& [k, v] : reihe) soll.emplace(k, v);
    std::stable_sort(reihe.begin(), reihe.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto z = CSortierteZuordnung<int64_t, int>::aus_sortierten(reihe);
    EXPECT_EQ((std::vector<std::pair<int64_t, int>>(z.begin(), z.end())),
              (std::vector<std::pair<int64_t, int>>(soll.begin(), soll.end())));
}
