/*
 * Checks the building blocks of the regional DISQUAL figures: the sums of reference power and
 * customers over regional records, the duration classes, and the part result computed from supply
 * stages. The first two are plain functions fed with literal tables. The part result needs
 * networks and faults in memory, which the fixture supplies; it takes stages, a time window and a
 * reference power and yields frequency, unavailability and mean duration.
 */
#include "disqual_regional_testhilfe.h"

#include <gtest/gtest.h>

using namespace disqual_regional_test;

namespace {

// Power divisors by form and mode; unset values (99999999) count nothing.
TEST(DisqualRegional, PowerDivisors)
{
    // Each power is a different power of two, so a sum shows which fields went into it: 7 is 1 + 2
    // + 4, 31 is all five, 11 is 1 + 2 + 8. The municipality and customer centre cases give 3, ON
    // plus LV, in modes 4 and 7 alike.
    SRegionalsatz s;
    s.sr_on = 1;
    s.sr_lv = 2;
    s.sr_wv = 4;
    s.sr_lv_pl = 8;
    s.sr_wv_pl = 16;
    SRegionalsatz leer;
    const std::vector<SRegionalsatz> saetze = {s, leer};
    struct SFall {
        ESummenform form;
        int modus;
        bool pl;
        double summe;
    } const faelle[] = {
        {ESummenform::egebiet, 0, false, 7},      {ESummenform::egebiet, 0, true, 31},
        {ESummenform::egebiet, 1, true, 1},       {ESummenform::egebiet, 2, true, 10},
        {ESummenform::egebiet, 3, true, 20},      {ESummenform::egebiet, 4, false, 8},
        {ESummenform::egebiet, 5, false, 16},     {ESummenform::egebiet, 8, true, 11},
        {ESummenform::gemeinde, 4, false, 3},     {ESummenform::kundencenter, 7, false, 3},
        {ESummenform::oskil, 0, true, 3},         {ESummenform::oskil, 2, true, 2},
        {ESummenform::oskil, 3, true, 0},
    };
    for (const SFall& f : faelle)
        EXPECT_DOUBLE_EQ(summiere_sr(saetze, f.form, f.modus, f.pl), f.summe)
            << static_cast<int>(f.form) << " " << f.modus << " " << f.pl;
    // The customer count is summed apart from the powers; the record without a count adds nothing
    // to the 100.
    SRegionalsatz k;
    k.anz_lv = 100;
    EXPECT_DOUBLE_EQ(summiere_lv({k, leer}), 100.0);
}

TEST(DisqualRegional, DurationClasses)
{
    // Pairs of duration in seconds and class. The unset value 99999999 is larger than every bound,
    // yet must fail even the open classes 0 and 4; 301 s in class 7 shows that a number past the
    // last class matches nothing.
    struct SFall {
        uint32_t s;
        int klasse;
        bool passt;
    } const faelle[] = {{181, 4, true},  {180, 4, false}, {99999999u, 4, false}, {99999999u, 0, false},
                        {2, 0, true},    {60, 1, true},   {61, 2, true},         {300, 5, true},
                        {301, 6, true},  {301, 7, false}};
    for (const SFall& f : faelle) EXPECT_EQ(passt_dauer(f.s, f.klasse), f.passt) << f.s << " " << f.klasse;
}

class DisqualRegionalTeil : public DisqualRegionalTest {};

// The same stages over the first half year: the year factor is the year's
// seconds over the half year's (1 MVA, 60 MVA min over 10 MVA).
TEST_F(DisqualRegionalTeil, HalfYearPeriodScalesToTheYear)
{
    auto ms = netz(2, 2023, "MS1");
    // One stage of 3600 s and 1 MVA: 1 / 10 = 0.1 for hu, 60 / 10 = 6 for qu, and 6 / 0.1 = 60
    // minutes for tu.
    CStoerung& st = fall(*ms, "03.03.2023 10:00", {{3600, 1.0}});
    const std::vector<const CVu_base*> stufen = {st.gib_versorgungsstufen().front()};
    const SZeitfenster jahr = gib_jahresfenster(2023);
    const SDisqualTeil ganz = berechne_teil(false, stufen, jahr, 0, 4, 10.0);
    EXPECT_NEAR(ganz.hu(), 0.1, 1e-12);
    EXPECT_NEAR(ganz.qu(), 6.0, 1e-12);
    EXPECT_NEAR(ganz.tu(), 60.0, 1e-12);
    const SZeitfenster halb{CZeitVDN(1, 1, 2023, 0, 0, 0, 0), CZeitVDN(30, 6, 2023, 23, 59, 59, 0)};
    // The windows end at 23:59:59, so a year has 365 x 86400 - 1 = 31535999 seconds; over the half
    // year the factor is about 2.017.
    const double faktor = 31535999.0 / CZeitVDN::gib_differenz_sekunden(halb.bis, halb.von);
    const SDisqualTeil teil = berechne_teil(false, stufen, halb, 0, 4, 10.0);
    EXPECT_NEAR(teil.hu(), 0.1 * faktor, 1e-12);
    EXPECT_NEAR(teil.qu(), 6.0 * faktor, 1e-12);
    // The mean duration is qu over hu, so the year factor cancels out and 60 minutes remain.
    EXPECT_NEAR(teil.tu(), 60.0, 1e-12);
    // A begin filter after the end: no stage, all 0.
    const SZeitfenster verkehrt{halb.bis, halb.von};
    EXPECT_EQ(berechne_teil(false, stufen, verkehrt, 0, 4, 10.0).hu(), 0.0);
    // Under "Weiterverteiler" a stage of type 0 does not count.
    EXPECT_EQ(berechne_teil(false, stufen, jahr, 3, 4, 10.0).anzahl_vu, 0u);
}

}  // namespace
