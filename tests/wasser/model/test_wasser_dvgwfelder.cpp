/*
 * Pins the column lists for each kind and the mapping from a column to its reference column and
 * its category. Positions are checked besides sizes, since two swapped columns would leave the
 * size unchanged. No reference column is reported as 0, but no category as 99999999.
 */
#include "wasser/model/wasser_dvgwfelder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(WasserDvgwFelder, FeldlistenJeArt)
{
    EXPECT_EQ(gib_dvgw_feldliste(5).size(), 31u);
    EXPECT_EQ(gib_dvgw_feldliste(1).size(), 31u + 155u);
    const std::vector<int> alle = gib_dvgw_feldliste(0);
    EXPECT_EQ(std::vector<int>(alle.begin(), alle.begin() + 5), (std::vector<int>{41, 42, 43, 82, 402}));
    for (int art : {1, 2, 3, 11, 12})
        EXPECT_GT(alle.size(), gib_dvgw_feldliste(art).size()) << art;
    // No identifier twice.
    EXPECT_EQ(std::set<int>(alle.begin(), alle.end()).size(), alle.size());
    // Breakdown then its generation block.
    const auto pos = std::find(alle.begin(), alle.end(), 204);
    // Must abort here, because the next line reads the element after pos.
    ASSERT_NE(pos, alle.end());
    EXPECT_EQ(*(pos + 1), 701);
    EXPECT_EQ(gib_dvgw_feldliste(2).size(), 31u + 12u + 12u + 16u + 12u);

    const std::vector<int> v = gib_dvgw_feldliste(11);
    // The 100 entries match the span 1018 to 1117. Five even columns come first and the odd ones
    // follow from 1019, so the list is not in numeric order.
    ASSERT_EQ(v.size(), 100u);
    EXPECT_EQ(std::vector<int>(v.begin(), v.begin() + 6), (std::vector<int>{1018, 1020, 1022, 1024, 1026, 1019}));
    EXPECT_EQ(std::vector<int>(v.end() - 6, v.end()), (std::vector<int>{1116, 1109, 1111, 1113, 1115, 1117}));
    const std::vector<int> f = gib_dvgw_feldliste(12);
    // Here the groups hold seven columns, so the first odd one, 1119, stands at index 7.
    ASSERT_EQ(f.size(), 140u);
    EXPECT_EQ(f.front(), 1118);
    EXPECT_EQ(f[7], 1119);
    EXPECT_EQ(f.back(), 1257);
}

TEST(WasserDvgwFelder, AnschlussUndBauteile)
{
    const std::vector<int> neu = gib_dvgw_anschlussfelder(true);
    ASSERT_EQ(neu.size(), 14u);
    EXPECT_EQ(neu[6], 1016);
    EXPECT_EQ(neu[7], 1005);
    const std::vector<int> alt = gib_dvgw_anschlussfelder(false);
    ASSERT_EQ(alt.size(), 54u);
    EXPECT_EQ(std::vector<int>(alt.begin(), alt.begin() + 7), (std::vector<int>{68, 566, 567, 568, 569, 570, 67}));
    EXPECT_EQ(alt.back(), 610);
    EXPECT_EQ(gib_dvgw_bauteilfelder(true), (std::vector<int>{1002, 1003, 1001}));
    EXPECT_EQ(gib_dvgw_bauteilfelder(false).size(), 11u);
}

TEST(WasserDvgwFelder, BezugsfeldUndKategorie)
{
    // Pairs of column and expected reference; a column such as 41 or 1120 may be its own
    // reference.
    const std::vector<std::pair<unsigned int, unsigned int>> bezug = {
        {413, 82}, {402, 41}, {1121, 1120}, {1120, 1120}, {549, 0}, {546, 59}, {71, 0}, {564, 61},
        {566, 68}, {610, 70}, {41, 41}, {263, 263}, {1003, 1003}, {483, 0}, {1258, 0}, {700, 0}};
    for (const auto& [id, erwartet] : bezug)
        EXPECT_EQ(gib_bezugsfeld(id), erwartet) << id;
    // Even and odd columns have separate categories: 1256 belongs to 1118 and 1257 to 1119.
    // Category and reference are independent, as 402 shows with category 566 here and reference 41
    // above.
    const std::vector<std::pair<unsigned int, unsigned int>> kategorie = {
        {1007, 567}, {1006, 68}, {480, 570}, {71, 99999999}, {402, 566}, {549, 99999999}, {566, 566},
        {610, 570}, {1002, 1001}, {1018, 1018}, {1117, 1019}, {1256, 1118}, {1257, 1119}, {1004, 68}, {253, 99999999}};
    for (const auto& [id, erwartet] : kategorie)
        EXPECT_EQ(gib_feldkategorie(id), erwartet) << id;
}

}  // namespace
