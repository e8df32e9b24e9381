#include "disqual_regional_testhilfe.h"
#include "lokal_server_testhilfe.h"

#include "zevav/evaluations/causwertdisqualegebiet.h"

#include <gtest/gtest.h>

using namespace disqual_regional_test;

namespace {

class DisqualEGebietTest : public DisqualRegionalTest {
protected:
    std::unique_ptr<CAuswertDisqualEGebiet> neu() { return neue_auswertung<CAuswertDisqualEGebiet>(11); }
    // Two areas of 2023: "Nord" (A1, Sr 10 + 4 + 6 = 20 MVA, 100 consumers)
    // and "Süd" (B2, 5 + 5 = 10 MVA); four medium-voltage faults.
    void beispiel()
    {
        fsaetze[EListe::erdschlussgebiete] = {satz(2023, "B2", "Süd", 5, 5, 0, 40),
                                               satz(2023, "A1", "Nord", 10, 4, 6, 100)};
        auto ms = netz(2, 2023, "MS1");
        fall(*ms, "03.03.2023 10:00", {{3600, 2.0, NICHT_GESETZT_U, "Nord"}});
        fall(*ms, "04.04.2023 10:00", {{1800, 4.0, NICHT_GESETZT_U, "Nord"}});
        fall(*ms, "05.05.2023 10:00", {{180, 1.0, NICHT_GESETZT_U, "Süd"}});
        fall(*ms, "06.06.2023 10:00", {{181, 1.0, NICHT_GESETZT_U, "Süd"}});
    }
};

// Nord: Sr 2 MVA for 60 min and 4 MVA for 30 min: 120 + 120 MVA min.
//   Hu = 6 / 20 = 0.3, Qu = 240 / 20 = 12, Tu = 240 / 6 = 40 min.
// Süd: the 180 s stage fails "more than 3 min", the 181 s one counts:
//   1 MVA, 181/60 MVA min: Hu = 0.1, Qu = 0.3016667, Tu = 3.0166667.
// Total (not the sum of the rates): Hu = 7 / 30, Qu = 243.0166667 / 30,
//   Tu = 243.0166667 / 7.
TEST_F(DisqualEGebietTest, WorkedExampleWithTotalFromQuantities)
{
    beispiel();
    auto a = neu();
    ASSERT_TRUE(a->auswerten());
    ASSERT_EQ(a->num_of_rows, 3);
    struct SFall {
        const char* zeile;
        double hu, qu, tu;
        int vu, stoerungen;
        double sr;
    };
    const SFall faelle[] = {{"A1", 0.3, 12.0, 40.0, 2, 2, 20.0},
                            {"B2", 0.1, 181.0 / 60 / 10, 181.0 / 60, 1, 1, 10.0},
                            {"Summe", 7.0 / 30, (240 + 181.0 / 60) / 30, (240 + 181.0 / 60) / 7, 3, 3, 30.0}};
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        EXPECT_NEAR(zelle(*a, 24, f.zeile, 57).toDouble(), f.hu, 1e-9);
        EXPECT_NEAR(zelle(*a, 24, f.zeile, 58).toDouble(), f.qu, 1e-9);
        EXPECT_NEAR(zelle(*a, 24, f.zeile, 56).toDouble(), f.tu, 1e-9);
        EXPECT_EQ(zelle(*a, 24, f.zeile, 408).toInt(), f.vu);
        EXPECT_EQ(zelle(*a, 24, f.zeile, 407).toInt(), f.stoerungen);
        EXPECT_DOUBLE_EQ(zelle(*a, 24, f.zeile, 378).toDouble(), f.sr);
    }
    EXPECT_EQ(zelle(*a, 24, "A1", 128).toString(), QStringLiteral("Nord"));
    EXPECT_EQ(zelle(*a, 24, "A1", 375).toDouble(), 100.0);
    EXPECT_FALSE(a->bilde_summen());
}

// Q-Element weighs a planned interruption at half: numerator and divisor
// of Tu alike, so Tu stays the stage's duration (60 min), while Hu and Qu
// take half the stage (1 MVA, 60 MVA min over ON + LV = 14 MVA).
TEST_F(DisqualEGebietTest, QElementWeighsTuOnBothSides)
{
    fsaetze[EListe::erdschlussgebiete] = {satz(2023, "A1", "Nord", 10, 4, 6)};
    auto ms = netz(2, 2023, "MS1");
    fall(*ms, "03.03.2023 10:00", {{3600, 2.0, NICHT_GESETZT_U, "Nord"}}, 45);
    auto a = neu();
    waehle(*a, 148, 150);
    ASSERT_TRUE(a->auswerten());
    EXPECT_NEAR(zelle(*a, 24, "A1", 56).toDouble(), 60.0, 1e-9);
    EXPECT_NEAR(zelle(*a, 24, "A1", 57).toDouble(), 1.0 / 14, 1e-9);
    EXPECT_NEAR(zelle(*a, 24, "A1", 58).toDouble(), 60.0 / 14, 1e-9);
}

// An area without a number is a row of its own; it takes no later area.
// A second record of a number is not used.
TEST_F(DisqualEGebietTest, EmptyNumberAndRepeatedNumber)
{
    fsaetze[EListe::erdschlussgebiete] = {satz(2023, "", "Leer", 1, 0, 0), satz(2023, "A1", "Nord", 10, 4, 6),
                                           satz(2023, "A1", "Nord2", 50, 0, 0)};
    auto a = neu();
    ASSERT_TRUE(a->auswerten());
    EXPECT_EQ(a->num_of_rows, 3);
    EXPECT_DOUBLE_EQ(zelle(*a, 24, "A1", 378).toDouble(), 20.0);
    EXPECT_DOUBLE_EQ(zelle(*a, 24, "", 378).toDouble(), 1.0);
    EXPECT_EQ(zelle(*a, 24, "", 128).toString(), QString());
    EXPECT_EQ(zelle(*a, 24, "A1", 128).toString(), QStringLiteral("Nord"));
}

// No stage: figures 0, both counts without value; SEQ: no total row.
TEST_F(DisqualEGebietTest, RowWithoutStagesAndSeq)
{
    fsaetze[EListe::erdschlussgebiete] = {satz(2023, "A1", "Nord", 10, 4, 6), satz(2023, "B2", "Süd", 1, 0, 0)};
    auto a = neu();
    setze_gewaehlt(*a, 0, true);
    ASSERT_TRUE(a->auswerten());
    EXPECT_EQ(a->num_of_rows, 2);
    EXPECT_EQ(zelle(*a, 24, "A1", 57).toDouble(), 0.0);
    EXPECT_FALSE(zelle(*a, 24, "A1", 407).isValid());
    EXPECT_FALSE(zelle(*a, 24, "A1", 408).isValid());
}

// Voltage: low- and high-voltage faults never count; group 3 only takes
// faults of group 3.
TEST_F(DisqualEGebietTest, VoltageGroups)
{
    fsaetze[EListe::erdschlussgebiete] = {satz(2023, "A1", "Nord", 10, 0, 0)};
    fall(*netz(2, 2023, "MS2"), "03.03.2023 10:00", {{3600, 1.0, NICHT_GESETZT_U, "Nord"}});
    fall(*netz(3, 2023, "MS3"), "03.03.2023 10:00", {{3600, 2.0, NICHT_GESETZT_U, "Nord"}});
    fall(*netz(0, 2023, "NS"), "03.03.2023 10:00", {{3600, 4.0, 10, "Nord"}});
    fall(*netz(5, 2023, "HS"), "03.03.2023 10:00", {{3600, 8.0, NICHT_GESETZT_U, "Nord"}});
    const std::pair<int, double> faelle[] = {{11, 0.3}, {20, 0.3}, {3, 0.2}};
    for (const auto& [spg, hu] : faelle) {
        SCOPED_TRACE(spg);
        auto a = neu();
        a->setze_auswertespg(spg);
        ASSERT_TRUE(a->auswerten());
        EXPECT_NEAR(zelle(*a, 24, "A1", 57).toDouble(), hu, 1e-9);
    }
}

TEST_F(DisqualEGebietTest, SameRowsLocallyAndOnTheServer)
{
    beispiel();
    const auto r = orvesta::test::rechne_lokal_und_am_server([this] {
        std::unique_ptr<CAuswertungen> a = neu();
        return a;
    });
    ASSERT_EQ(r.lokal.size(), 3u);
    EXPECT_EQ(r.lokal, r.server);
}

}  // namespace
