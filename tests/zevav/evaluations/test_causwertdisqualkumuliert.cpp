#include "disqual_regional_testhilfe.h"
#include "lokal_server_testhilfe.h"

#include "zevav/evaluations/causwertdisqualkumuliert.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/vdnnetzwerte.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace disqual_regional_test;

namespace {

using K = CAuswertDisqualKumuliert;

// The period arithmetic of a year.
TEST(DisqualKumuliertZeitraeume, PeriodsOfTheYear)
{
    // 2021 begins on a Friday: period 1 is 1-3 January, 4 January opens 2.
    EXPECT_EQ(K::gib_tage_im_zeitraum(2, 2021, 1), 3);
    EXPECT_EQ(K::gib_zeitraumtext(2, 2021, 1), QStringLiteral("01.01. - 03.01."));
    EXPECT_EQ(K::gib_zeitraum(2, QDate(2021, 1, 4)), 2);
    EXPECT_EQ(K::gib_zeitraumtext(2, 2021, 2), QStringLiteral("04.01. - 10.01."));
    // 2012, a leap year from a Sunday: 54 week periods, 31 December alone.
    EXPECT_EQ(K::gib_anzahl_zeitraeume(2, 2012), 54);
    EXPECT_EQ(K::gib_zeitraum(2, QDate(2012, 12, 31)), 54);
    EXPECT_EQ(K::gib_tage_im_zeitraum(2, 2012, 54), 1);
    EXPECT_EQ(K::gib_zeitraumtext(2, 2012, 54), QStringLiteral("31.12. - 31.12."));
    // 2018 begins on a Monday: period 1 is a whole week.
    EXPECT_EQ(K::gib_tage_im_zeitraum(2, 2018, 1), 7);
    EXPECT_EQ(K::gib_anzahl_zeitraeume(1, 2024), 366);
    EXPECT_EQ(K::gib_zeitraumtext(1, 2024, 60), QStringLiteral("29.02."));
    struct SFall {
        int art, jahr, p, tage;
        const char* text;
    } const faelle[] = {{6, 2023, 1, 181, "01.01. - 30.06."}, {6, 2024, 1, 182, "01.01. - 30.06."},
                        {6, 2023, 2, 184, "01.07. - 31.12."}, {4, 2024, 1, 60, "01.01. - 29.02."},
                        {5, 2023, 4, 92, "01.10. - 31.12."},  {3, 2023, 2, 28, "01.02. - 28.02."}};
    for (const SFall& f : faelle) {
        EXPECT_EQ(K::gib_tage_im_zeitraum(f.art, f.jahr, f.p), f.tage) << f.art << " " << f.p;
        EXPECT_EQ(K::gib_zeitraumtext(f.art, f.jahr, f.p), QString::fromLatin1(f.text));
    }
    // The last period of every kind gives the factor 1; day p of a leap year
    // 366 / p.
    for (int art = 1; art <= 6; ++art)
        EXPECT_NEAR(K::gib_prognosefaktor(art, 2023, K::gib_anzahl_zeitraeume(art, 2023)), 1.0, 1e-12) << art;
    EXPECT_DOUBLE_EQ(K::gib_prognosefaktor(1, 2024, 61), 366.0 / 61);
}

class DisqualKumuliertTest : public DisqualRegionalTest {
protected:
    std::unique_ptr<CAuswertDisqualKumuliert> neu()
    {
        auto a = neue_auswertung<CAuswertDisqualKumuliert>(20);
        waehle(*a, 110, 161);
        return a;
    }
    // A low-voltage network of 1000 customers, a medium-voltage one of
    // 50 MVA transformer power.
    void beispiel()
    {
        auto ns = netz(0, 2023, "NS1");
        ns->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1000);
        auto ms = netz(2, 2023, "MS1");
        ms->addiere_vdn_scheinleistungwert(E_VDN_SL_NETZTRAFOS, 50);
        fall(*ns, "03.03.2023 10:00", {{3600, NICHT_GESETZT_D, 100}});
        fall(*ns, "04.03.2023 10:00", {{180, NICHT_GESETZT_D, 500}});
        fall(*ns, "08.08.2023 10:00", {{7200, NICHT_GESETZT_D, 50}});
        fall(*ms, "04.04.2023 10:00", {{1800, 5.0}});
        // Unknown duration (no end): it passes no duration class.
        CStoerung& offen = fall(*ms, "09.09.2023 10:00", {{1800, 5.0}});
        offen.gib_versorgungsstufen().front()->setze_ende_direkt(CZeitVDN());
    }
    // The active cells of row r (Nummer, Spannung, then 13 columns).
    static QVector<QVariant> zeile(CAuswertungen& a, int r)
    {
        int i = 0;
        for (bool ok = a.erste_zeile(); ok; ok = a.naechste_zeile(), ++i)
            if (i == r) return a.value_vector;
        return {};
    }
};

// Half years of 2023, rows per voltage group (low voltage 0 first):
// Low voltage, first half: 100 customers for 60 min (the 180 s fault does
//   not pass "more than 3 min" but is counted in "Anzahl"): Hu 0.1, Qu 6,
//   Tu 60; second half: 50 customers for 120 min: Hu 0.05, Qu 6, Tu 120;
//   running totals 0.15 and 12, Tu 80.
// Medium voltage, first half: 5 MVA for 30 min over 50 MVA: Hu 0.1, Qu 3;
//   second half only the fault of unknown duration: no share, the totals
//   stay.
// Prognosis of the first half: the totals x (seconds of 2023 over the
//   seconds to 30 June 23:59:59).
TEST_F(DisqualKumuliertTest, WorkedExampleHalfYears)
{
    beispiel();
    auto a = neu();
    ASSERT_TRUE(a->auswerten());
    ASSERT_EQ(a->num_of_rows, 4);
    EXPECT_EQ(a->fanzahl_zeitraeume, 2);
    // Columns after the two key columns: 55, 281, 397, 396, 393, 392, 528,
    // 395, 394, 529, 399, 398, 530.
    const QVector<QVariant> ns1 = zeile(*a, 0);
    EXPECT_EQ(ns1.value(0).toInt(), 1);
    EXPECT_EQ(ns1.value(2).toInt(), 2);
    EXPECT_EQ(ns1.value(4).toString(), QStringLiteral("01.01. - 30.06."));
    EXPECT_EQ(ns1.value(5).toInt(), 181);
    EXPECT_NEAR(ns1.value(6).toDouble(), 0.1, 1e-9);
    EXPECT_NEAR(ns1.value(7).toDouble(), 6.0, 1e-9);
    EXPECT_NEAR(ns1.value(8).toDouble(), 60.0, 1e-9);
    const double f = K::gib_prognosefaktor(6, 2023, 1);
    EXPECT_GT(f, 2.0);
    EXPECT_NEAR(ns1.value(12).toDouble(), 0.1 * f, 1e-9);
    EXPECT_NEAR(ns1.value(13).toDouble(), 6.0 * f, 1e-9);

    const QVector<QVariant> ns2 = zeile(*a, 1);
    EXPECT_NEAR(ns2.value(6).toDouble(), 0.05, 1e-9);
    EXPECT_NEAR(ns2.value(9).toDouble(), 0.15, 1e-9);
    EXPECT_NEAR(ns2.value(10).toDouble(), 12.0, 1e-9);
    EXPECT_NEAR(ns2.value(11).toDouble(), 80.0, 1e-9);
    EXPECT_NEAR(ns2.value(12).toDouble(), 0.15, 1e-9);

    const QVector<QVariant> ms1 = zeile(*a, 2);
    EXPECT_NEAR(ms1.value(6).toDouble(), 0.1, 1e-9);
    EXPECT_NEAR(ms1.value(7).toDouble(), 3.0, 1e-9);
    const QVector<QVariant> ms2 = zeile(*a, 3);
    EXPECT_EQ(ms2.value(2).toInt(), 1);
    EXPECT_FALSE(ms2.value(3).isValid());
    EXPECT_FALSE(ms2.value(6).isValid());
    EXPECT_NEAR(ms2.value(9).toDouble(), 0.1, 1e-9);
    EXPECT_NEAR(ms2.value(10).toDouble(), 3.0, 1e-9);
}

// The run sets its networks under evaluation for itself only: a list set
// before (another run on the thread) is there again afterwards.
TEST_F(DisqualKumuliertTest, NetworkListOfTheRunOnly)
{
    beispiel();
    auto fremd = netz(2, 2023, "FREMD");
    setze_auswertungsnetze({fremd}, true);
    auto a = neu();
    ASSERT_TRUE(a->auswerten());
    ASSERT_EQ(gib_auswertungsnetze().size(), 1u);
    EXPECT_EQ(gib_auswertungsnetze().front(), fremd);
    EXPECT_TRUE(gib_auswertungsnetze_merker());
    setze_auswertungsnetze({}, false);
}

// A network of another year is not admitted; a cancelled admission answers
// false.
TEST_F(DisqualKumuliertTest, OtherYearAndCancel)
{
    beispiel();
    auto alt = netz(0, 2022, "NS22");
    alt->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 10);
    auto a = neu();
    ASSERT_TRUE(a->auswerten());
    EXPECT_EQ(a->num_of_rows, 4);
    auto b = neu();
    b->fabbruch.store(true);
    EXPECT_FALSE(b->auswerten());
    EXPECT_EQ(b->num_of_rows, 0);
}

// SEQ with rows per voltage group and the medium-voltage choice: the
// groups 1, 3 and 4 without networks get rows of their own, without shares,
// with running totals 0; no column is summed.
TEST_F(DisqualKumuliertTest, SeqCompletesTheMediumVoltageGroups)
{
    beispiel();
    auto a = neu();
    a->setze_auswertespg(11);
    setze_gewaehlt(*a, 0, true);
    ASSERT_TRUE(a->auswerten());
    ASSERT_EQ(a->num_of_rows, 8);
    EXPECT_FALSE(a->bilde_summen());
    // Columns: SEQ, Nummer, Spannung, then the 13 values.
    const QVector<QVariant> g1 = zeile(*a, 0);
    EXPECT_EQ(g1.value(0).toString(), QStringLiteral("1001"));
    EXPECT_EQ(g1.value(1).toInt(), 1);
    EXPECT_EQ(g1.value(3).toInt(), 0);
    EXPECT_FALSE(g1.value(7).isValid());
    EXPECT_EQ(g1.value(10).toDouble(), 0.0);
    const QVector<QVariant> g2 = zeile(*a, 2);
    EXPECT_EQ(g2.value(0).toString(), QStringLiteral("2001"));
    EXPECT_NEAR(g2.value(7).toDouble(), 0.1, 1e-9);
}

TEST_F(DisqualKumuliertTest, SameRowsLocallyAndOnTheServer)
{
    beispiel();
    const auto r = orvesta::test::rechne_lokal_und_am_server([this] {
        std::unique_ptr<CAuswertungen> a = neu();
        return a;
    });
    ASSERT_EQ(r.lokal.size(), 4u);
    EXPECT_EQ(r.lokal, r.server);
}

}  // namespace
