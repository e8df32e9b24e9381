/*
 * Pins down arithmetic and comparison with marker values that stand for a missing number in int,
 * unsigned, double and float. The minimum and maximum skip a marker, while addition, subtraction
 * and multiplication take a flag that decides whether it counts as zero or makes the result
 * missing. Further tests cover tolerant comparison and the split of degrees into minutes and
 * seconds and back.
 */
#include "foundation/core/nichtgesetzt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NichtGesetzt, MinimumUndMaximumUeberspringenFehlendeWerte)
{
    EXPECT_EQ(minimum(NICHT_GESETZT, 5), 5);
    EXPECT_EQ(minimum(5, NICHT_GESETZT), 5);
    EXPECT_EQ(minimum(NICHT_GESETZT, NICHT_GESETZT), NICHT_GESETZT);
    EXPECT_EQ(minimum(3, 5), 3);
    EXPECT_EQ(maximum(NICHT_GESETZT, 5), 5);
    EXPECT_EQ(maximum(5, NICHT_GESETZT), 5);
    EXPECT_EQ(maximum(3, 5), 5);
    EXPECT_EQ(minimum(NICHT_GESETZT_U, 7u), 7u);
    EXPECT_EQ(maximum(7u, NICHT_GESETZT_U), 7u);
    EXPECT_EQ(minimum(NICHT_GESETZT_D, -1.5), -1.5);
    EXPECT_EQ(maximum(2.5, NICHT_GESETZT_D), 2.5);
    EXPECT_EQ(maximum(2.5, 3.5), 3.5);
    // A real value above the marker still counts as a value.
    EXPECT_EQ(maximum(1e9, 5.0), 1e9);
}

TEST(NichtGesetzt, Arithmetik)
{
    EXPECT_EQ(addiere(NICHT_GESETZT_D, 2.5, true), 2.5);
    EXPECT_EQ(addiere(NICHT_GESETZT_D, 2.5, false), NICHT_GESETZT_D);
    // With the flag set, two missing operands give a plain 0, not the marker.
    EXPECT_EQ(addiere(NICHT_GESETZT_D, NICHT_GESETZT_D, true), 0.0);
    EXPECT_EQ(addiere(1.0, 2.5, false), 3.5);
    EXPECT_EQ(subtrahiere(NICHT_GESETZT, 4, true), -4);
    EXPECT_EQ(subtrahiere(10, NICHT_GESETZT, true), 10);
    EXPECT_EQ(subtrahiere(10, NICHT_GESETZT, false), NICHT_GESETZT);
    EXPECT_EQ(subtrahiere(NICHT_GESETZT, NICHT_GESETZT, true), 0);
    EXPECT_EQ(subtrahiere(NICHT_GESETZT_D, 4.0, true), -4.0);
    EXPECT_EQ(subtrahiere(5.0, 4.0, false), 1.0);
    EXPECT_EQ(multipliziere(3.0, NICHT_GESETZT_D, true), 0.0);
    EXPECT_EQ(multipliziere(3.0, NICHT_GESETZT_D, false), NICHT_GESETZT_D);
    EXPECT_EQ(multipliziere(3.0, 2.0, false), 6.0);
    EXPECT_EQ(negativ(NICHT_GESETZT_D), NICHT_GESETZT_D);
    EXPECT_EQ(negativ(2.0), -2.0);
    EXPECT_EQ(betrag(-2.0), 2.0);
    EXPECT_EQ(betrag(NICHT_GESETZT_D), NICHT_GESETZT_D);
}

TEST(NichtGesetzt, Vergleiche)
{
    EXPECT_TRUE(ungefaehr_gleich(1000.0, 1000.4));
    EXPECT_FALSE(ungefaehr_gleich(1000.0, 1000.6));
    EXPECT_TRUE(ungefaehr_gleich(0.0, 0.0009));
    EXPECT_FALSE(ungefaehr_gleich(0.0, 0.0011));

    // The third argument is a percentage and the fourth an absolute gap; one of them must suffice
    // by itself. 100 against 101 fails with 0.5 and 0.5, so the two are not added.
    EXPECT_TRUE(gleich_mit_toleranz(100.0, 101.0, 1.0, 0.0));
    EXPECT_TRUE(gleich_mit_toleranz(101.0, 100.0, 1.0, 0.0));
    EXPECT_TRUE(gleich_mit_toleranz(100.0, 101.0, 0.5, 2.0));
    EXPECT_FALSE(gleich_mit_toleranz(100.0, 101.0, 0.5, 0.0));
    EXPECT_FALSE(gleich_mit_toleranz(100.0, 101.0, 0.5, 0.5));
    EXPECT_TRUE(gleich_mit_toleranz(0.0, 1e-200, 0.0, 0.0));
    // Zero against a plainly different value is unequal with these tolerances, although 5.0 would
    // cover the gap of 1.
    EXPECT_FALSE(gleich_mit_toleranz(0.0, 1.0, 100.0, 5.0));
    EXPECT_TRUE(gleich_mit_toleranz(-100.0, -100.5, 1.0, 0.0));

    EXPECT_TRUE(ist_endlich(1.0));
    EXPECT_FALSE(ist_endlich(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(ist_endlich(-std::numeric_limits<double>::infinity()));
    EXPECT_EQ(float_zu_double(NICHT_GESETZT_F), NICHT_GESETZT_D);
    // Float steps are 8 wide at this size, so 99999999 rounds to 100000000 and the conversion to
    // double has to map the marker back.
    EXPECT_EQ(NICHT_GESETZT_F, 100000000.0f);
    EXPECT_EQ(float_zu_double(1.5f), 1.5);
}

TEST(NichtGesetzt, GradMinutenSekunden)
{
    int g = 1, m = 1;
    double s = 1.0;
    // The sign sits on the first part that is not zero, here the minutes.
    grad_zu_gms(-0.5, g, m, s);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(m, -30);
    EXPECT_NEAR(s, 0.0, 1e-9);
    // 0.5125 * 60 = 30.75 minutes, and 0.75 * 60 = 45 seconds.
    grad_zu_gms(12.5125, g, m, s);
    EXPECT_EQ(g, 12);
    EXPECT_EQ(m, 30);
    EXPECT_NEAR(s, 45.0, 1e-6);
    grad_zu_gms(-12.5125, g, m, s);
    EXPECT_EQ(g, -12);
    EXPECT_EQ(m, 30);
    grad_zu_gms(-0.0125, g, m, s);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(m, 0);
    EXPECT_NEAR(s, -45.0, 1e-6);

    EXPECT_NEAR(gms_zu_grad(12, 30, 45.0), 12.5125, 1e-12);
    EXPECT_NEAR(gms_zu_grad(0, -30, 0.0), -0.5, 1e-12);
    EXPECT_NEAR(gms_zu_grad(-12, 30, 45.0), -12.5125, 1e-12);
}

} // namespace
