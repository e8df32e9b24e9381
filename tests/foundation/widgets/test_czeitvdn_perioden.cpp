/*
 * Checks how CZeitVDN divides a year into weeks, months, double months, quarters and half-years:
 * which period a date lies in, how many days a period has, its first and last day as text, and the
 * seconds up to its end. The expected values are fixed numbers for years chosen by their first
 * weekday and by leap day. Where local time could shift a result, Berlin time is set for the
 * length of the case, so that both clock changes fall inside the year.
 */
#include "foundation/widgets/czeitvdn.h"
#include "tests/foundation/widgets/zeithilfen.h"

#include <gtest/gtest.h>

namespace {

// The unnamed namespace keeps this helper apart from the one of the same name in the other test
// file. It stores the fields unchecked, which the cases with months 0 and 13 need.
CZeitVDN zeit(int tag, int monat, int jahr, int stunde = 0, int minute = 0, int sekunde = 0,
              int milli = 0)
{
    CZeitVDN z;
    z.setze_werte(tag, monat, jahr, stunde, minute, sekunde, milli);
    return z;
}

// Turns the text into a std::string, which googletest prints readably when a comparison fails.
std::string text(const QString& q) { return q.toStdString(); }

}  // namespace

TEST(Perioden, WochenDerJahre)
{
    CBerlinerZeit berlin;
    // Weeks run from Monday to Sunday but are cut off at the year's ends, so the first and last
    // may be short. 2012 has 1 day, 52 full weeks and 1 more day: 1 + 364 + 1 = 366, which makes
    // 54 weeks.
    const struct {
        int jahr;
        int wochen;
        int tage_erste;
        int tage_letzte;
        const char* erste;
        const char* letzte;
    } faelle[] = {
        // 2024 begins on a Monday, 2012 (leap) on a Sunday, 2018 begins and
        // ends on a Monday, 2021 begins in ISO week 53 of 2020.
        {2024, 53, 7, 2, "01.01. - 07.01.", "30.12. - 31.12."},
        {2012, 54, 1, 1, "01.01. - 01.01.", "31.12. - 31.12."},
        {2018, 53, 7, 1, "01.01. - 07.01.", "31.12. - 31.12."},
        {2021, 53, 3, 5, "01.01. - 03.01.", "27.12. - 31.12."},
    };
    for (const auto& f : faelle) {
        CZeitVDN z = zeit(15, 6, f.jahr);
        EXPECT_EQ(z.gib_wochen_im_jahr(), f.wochen) << f.jahr;
        EXPECT_EQ(CZeitVDN::gib_wochen_im_jahr(f.jahr), f.wochen) << f.jahr;
        EXPECT_EQ(z.gib_tage_der_woche(1), f.tage_erste) << f.jahr;
        EXPECT_EQ(z.gib_tage_der_woche(f.wochen), f.tage_letzte) << f.jahr;
        // Week 0 stands for the last week of the value's own year.
        EXPECT_EQ(z.gib_tage_der_woche(0), f.tage_letzte) << f.jahr;
        EXPECT_EQ(text(z.gib_wochen_text(1)), f.erste) << f.jahr;
        EXPECT_EQ(text(z.gib_wochen_text(f.wochen)), f.letzte) << f.jahr;
        EXPECT_EQ(zeit(31, 12, f.jahr).gib_woche(), f.wochen) << f.jahr;
        EXPECT_EQ(zeit(1, 1, f.jahr).gib_woche(), 1) << f.jahr;
        // Every day of the year lies in one of the weeks.
        int summe = 0;
        for (int w = 1; w <= f.wochen; ++w)
            summe += z.gib_tage_der_woche(w);
        EXPECT_EQ(summe, z.gib_tage_im_jahr()) << f.jahr;
    }
}

TEST(Perioden, WochennummernAmJahresrand)
{
    // 1 January 2012 was a Sunday and fills week 1 alone, so the Monday after it already opens
    // week 2. In 2021 week 1 lasts from Friday to Sunday, 3 January.
    EXPECT_EQ(zeit(2, 1, 2012).gib_woche(), 2);
    EXPECT_EQ(zeit(1, 1, 2021).gib_woche(), 1);
    EXPECT_EQ(zeit(3, 1, 2021).gib_woche(), 1);
    EXPECT_EQ(zeit(4, 1, 2021).gib_woche(), 2);
    EXPECT_EQ(zeit(8, 1, 2024).gib_woche(), 2);
    EXPECT_EQ(zeit(31, 12, 2012).gib_woche(), 54);
}

TEST(Perioden, WochentexteMitten)
{
    CBerlinerZeit berlin;
    CZeitVDN z = zeit(15, 6, 2012);
    EXPECT_EQ(text(z.gib_wochen_text(2)), "02.01. - 08.01.");
    // Week 14 of 2021 lies after the spring change.
    CZeitVDN z21 = zeit(15, 6, 2021);
    // Week 1 of 2021 has 3 days and twelve full weeks follow, so week 14 begins on day 3 + 84 + 1
    // = 88, which is 29 March. Week 44 ends on 31 October, the day of the autumn change.
    EXPECT_EQ(text(z21.gib_wochen_text(14)), "29.03. - 04.04.");
    EXPECT_EQ(text(z21.gib_wochen_text(44)), "25.10. - 31.10.");
}

TEST(Perioden, Zugehoerigkeit)
{
    EXPECT_EQ(zeit(10, 5, 2024).gib_doppelmonat(), 3);
    EXPECT_EQ(zeit(10, 5, 2024).gib_quartal(), 2);
    EXPECT_EQ(zeit(10, 7, 2024).gib_halbjahr(), 2);
    EXPECT_EQ(zeit(10, 6, 2024).gib_halbjahr(), 1);
    EXPECT_EQ(zeit(10, 12, 2024).gib_doppelmonat(), 6);
    EXPECT_EQ(zeit(10, 12, 2024).gib_quartal(), 4);
    // Months out of range are drawn to the nearest period: 0 counts as the first, 13 as the last.
    EXPECT_EQ(zeit(10, 0, 2024).gib_doppelmonat(), 1);
    EXPECT_EQ(zeit(10, 0, 2024).gib_quartal(), 1);
    EXPECT_EQ(zeit(10, 13, 2024).gib_doppelmonat(), 6);
    EXPECT_EQ(zeit(10, 13, 2024).gib_quartal(), 4);
    EXPECT_EQ(zeit(1, 1, 2024).gib_tag_im_jahr(), 1);
    // 31 + 29 + 1 = 61: the count starts at 1, unlike gib_tage_seit_bezugsjahr, which gives 60 for
    // this date.
    EXPECT_EQ(zeit(1, 3, 2024).gib_tag_im_jahr(), 61);
    EXPECT_EQ(zeit(31, 12, 2023).gib_tag_im_jahr(), 365);
}

TEST(Perioden, Tageszahlen)
{
    const CZeitVDN z23 = zeit(1, 1, 2023);
    const CZeitVDN z24 = zeit(1, 1, 2024);
    EXPECT_EQ(z23.gib_tage_im_jahr(), 365);
    EXPECT_EQ(z24.gib_tage_im_jahr(), 366);
    EXPECT_EQ(CZeitVDN::gib_tage_im_jahr(0), 0);
    EXPECT_EQ(z23.gib_tage_im_quartal(1), 90);
    EXPECT_EQ(z24.gib_tage_im_quartal(1), 91);
    EXPECT_EQ(z23.gib_tage_im_halbjahr(2), 184);
    EXPECT_EQ(z24.gib_tage_im_doppelmonat(1), 60);
    // A period number out of range gives 0 days; it is not drawn to the nearest one as a month is
    // in gib_quartal.
    EXPECT_EQ(z24.gib_tage_im_doppelmonat(7), 0);
    EXPECT_EQ(z24.gib_tage_im_quartal(5), 0);
}

TEST(Perioden, TexteStellenWertWiederHer)
{
    CBerlinerZeit berlin;
    CZeitVDN z = zeit(17, 8, 2024, 13, 14, 15, 678);
    EXPECT_EQ(text(z.gib_quartals_text(2)), "01.04. - 30.06.");
    // After a text call the value has its date and time back, but the 678 milliseconds are gone.
    // Whoever needs them must keep a copy.
    EXPECT_EQ(voll(z), "17.08.2024 13:14:15.000");
    EXPECT_EQ(text(z.gib_monats_text(2)), "01.02. - 29.02.");
    EXPECT_EQ(text(z.gib_doppelmonats_text(3)), "01.05. - 30.06.");
    EXPECT_EQ(text(z.gib_halbjahres_text(2)), "01.07. - 31.12.");
    EXPECT_EQ(text(z.gib_tag_text(60)), "29.02.");
    EXPECT_EQ(text(z.gib_tag_text(1)), "01.01.");
    EXPECT_EQ(text(z.gib_tag_text(366)), "31.12.");
    // Days after the autumn change stay on their date.
    EXPECT_EQ(text(z.gib_tag_text(305)), "31.10.");
    EXPECT_EQ(voll(z), "17.08.2024 13:14:15.000");
}

TEST(Perioden, SekundenBisPeriodenende)
{
    CBerlinerZeit berlin;
    const CZeitVDN z = zeit(5, 5, 2023, 12);
    const int tag = 86400;
    // Counts from the start of 1 January of the value's year, not from the value itself, up to the
    // last second of the period; hence the - 1, and 31 full days although z is a day in May. A
    // period number too low or too high is taken as the first or last.
    EXPECT_EQ(z.gib_sekunden_bis_monatsende(1), 31 * tag - 1);
    EXPECT_EQ(z.gib_sekunden_bis_monatsende(-3), 31 * tag - 1);
    EXPECT_EQ(z.gib_sekunden_bis_quartalsende(4), 365 * tag - 1);
    // Over the full year the hour lost in spring comes back in autumn, so no 3600 is taken off.
    EXPECT_EQ(z.gib_sekunden_bis_jahresende(), 365 * tag - 1);
    // The change to summer time takes an hour.
    EXPECT_EQ(z.gib_sekunden_bis_monatsende(4), 120 * tag - 1 - 3600);
    EXPECT_EQ(z.gib_sekunden_bis_monatsende(12), 365 * tag - 1);
    EXPECT_EQ(z.gib_sekunden_bis_doppelmonatsende(1), 59 * tag - 1);
    EXPECT_EQ(z.gib_sekunden_bis_doppelmonatsende(2), 120 * tag - 1 - 3600);
    EXPECT_EQ(z.gib_sekunden_bis_doppelmonatsende(9), 365 * tag - 1);
    EXPECT_EQ(z.gib_sekunden_bis_quartalsende(1), 90 * tag - 1 - 3600);
    EXPECT_EQ(zeit(1, 1, 2023).gib_sekunden_bis_monatsende(2), 59 * tag - 1);
    EXPECT_EQ(z.gib_sekunden_bis_quartalsende(2), 181 * tag - 1 - 3600);
    EXPECT_EQ(z.gib_sekunden_bis_halbjahresende(1), 181 * tag - 1 - 3600);
    EXPECT_EQ(z.gib_sekunden_bis_halbjahresende(2), 365 * tag - 1);

    EXPECT_EQ(zeit(5, 5, 2024).gib_sekunden_bis_jahresende(), 366 * tag - 1);
    EXPECT_EQ(zeit(5, 5, 2024).gib_sekunden_bis_doppelmonatsende(1), 60 * tag - 1);
    // Without a valid year there is no period end, and the same 99999999 comes back as for
    // differences.
    EXPECT_EQ(CZeitVDN().gib_sekunden_bis_jahresende(), 99999999);
    EXPECT_EQ(CZeitVDN().gib_sekunden_bis_monatsende(3), 99999999);
}
