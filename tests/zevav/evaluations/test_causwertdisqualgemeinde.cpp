#include "disqual_regional_testhilfe.h"
#include "lokal_server_testhilfe.h"

#include "zevav/evaluations/causwertdisqualgemeinde.h"

#include <gtest/gtest.h>

using namespace disqual_regional_test;

namespace {

SRegionalsatz gemeinde(int jahr, const char* tp, const char* name, uint32_t lv, double on, double slv)
{
    SRegionalsatz s = satz(jahr, tp, name, on, slv, NICHT_GESETZT_D, lv);
    s.spalten[641] = QString::fromUtf8(name);
    s.spalten[642] = QString::fromUtf8(tp);
    s.spalten[645] = on;
    s.spalten[647] = lv;
    s.spalten[650] = jahr;
    return s;
}

// Cells of a row by its technical place (first table column, 1142):
// Jahr, Netzbetreiber, 1142, then the active columns in ergall order.
struct SZeile {
    QVariant jahr, stoerungen, vu, tu, hu, qu;
};

class DisqualGemeindeTest : public DisqualRegionalTest {
protected:
    std::unique_ptr<CAuswertDisqualGemeinde> neu(int jahr = 2023)
    {
        auto a = std::make_unique<CAuswertDisqualGemeinde>();
        a->setze_jahr(static_cast<unsigned>(jahr));
        a->setze_auswertespg(20);
        a->setze_auswerteevu(CQString("0100"));
        // Only the technical place and the computed columns.
        for (int i = 0; i < a->ergall.size(); ++i) {
            const int id = a->ergall[i].first;
            a->ergall[i].second = id == 1142 || id < 500;
        }
        a->baue_aktive_varianten();
        return a;
    }
    static SZeile zeile(CAuswertungen& a, const QString& tp, int jahr = 2023)
    {
        for (bool ok = a.erste_zeile(); ok; ok = a.naechste_zeile()) {
            const QVector<QVariant>& v = a.value_vector;
            if (v.value(2).toString() != tp || v.value(0).toInt() != jahr) continue;
            return {v.value(0), v.value(3), v.value(4), v.value(5), v.value(6), v.value(7)};
        }
        return {};
    }
    // Adorf (TP1: 100 consumers, 8 + 2 MVA) and Bdorf (TP2: consumers not
    // set, 5 MVA) of 2023, Adorf again for 2022.
    void beispiel()
    {
        fsaetze[EListe::gemeinden] = {gemeinde(2023, "TP1", "Adorf", 100, 8, 2),
                                      gemeinde(2023, "TP2", "Bdorf", NICHT_GESETZT_U, 5, 0),
                                      gemeinde(2022, "TP1", "Adorf", 90, 8, 2)};
        auto ns = netz(0, 2023, "NS1");
        auto ms = netz(2, 2023, "MS1");
        fall(*ns, "03.03.2023 10:00", {{1800, NICHT_GESETZT_D, 40, "", "TP1"}});
        fall(*ms, "04.03.2023 10:00", {{3600, 1.0, NICHT_GESETZT_U, "", "TP1"}});
        fall(*ns, "05.03.2023 10:00", {{600, NICHT_GESETZT_D, 10, "", "TP2"}});
        fall(*ms, "06.03.2023 10:00", {{3600, 2.5, NICHT_GESETZT_U, "", "TP2"}});
        auto ns22 = netz(0, 2022, "NS22");
        fall(*ns22, "07.03.2022 10:00", {{3600, NICHT_GESETZT_D, 9, "", "TP1"}});
    }
};

// Adorf 2023: low voltage 40 customers, 1200 customer min over 100:
//   Hu 0.4, Qu 12; medium voltage 1 MVA, 60 MVA min over 10: Hu 0.1, Qu 6.
//   Hu 0.5, Qu 18, Tu 36.
// Bdorf 2023: consumers not set, so no low-voltage rate (the unset value is
//   no divisor); medium voltage 2.5 MVA, 150 MVA min over 5: Hu 0.5, Qu 30.
// Adorf 2022: 9 customers for 60 min over 90: Hu 0.1, Tu 60.
// Total of the three rows: low voltage 40 + 9 customers over 100 + 90,
//   1200 + 540 customer min; medium voltage 3.5 MVA and 210 MVA min over
//   10 + 5 + 10 MVA.
// The "Gemeinde" entry is ticked without a chosen municipality: it filters
// nothing.
TEST_F(DisqualGemeindeTest, WorkedExample)
{
    beispiel();
    auto a = neu(0);
    ASSERT_TRUE(a->auswerten());
    ASSERT_EQ(a->num_of_rows, 4);
    const SZeile adorf = zeile(*a, QStringLiteral("TP1"));
    EXPECT_NEAR(adorf.hu.toDouble(), 0.5, 1e-9);
    EXPECT_NEAR(adorf.qu.toDouble(), 18.0, 1e-9);
    EXPECT_NEAR(adorf.tu.toDouble(), 36.0, 1e-9);
    EXPECT_EQ(adorf.vu.toInt(), 2);
    EXPECT_EQ(adorf.stoerungen.toInt(), 2);
    const SZeile bdorf = zeile(*a, QStringLiteral("TP2"));
    EXPECT_NEAR(bdorf.hu.toDouble(), 0.5, 1e-9);
    EXPECT_NEAR(bdorf.qu.toDouble(), 30.0, 1e-9);
    EXPECT_NEAR(bdorf.tu.toDouble(), 60.0, 1e-9);
    const SZeile adorf22 = zeile(*a, QStringLiteral("TP1"), 2022);
    EXPECT_NEAR(adorf22.hu.toDouble(), 0.1, 1e-9);
    EXPECT_NEAR(adorf22.tu.toDouble(), 60.0, 1e-9);
    const SZeile summe = zeile(*a, QStringLiteral("Summe"), 0);
    const double hu = 49.0 / 190 + 3.5 / 25;
    const double qu = 1740.0 / 190 + 210.0 / 25;
    EXPECT_NEAR(summe.hu.toDouble(), hu, 1e-9);
    EXPECT_NEAR(summe.qu.toDouble(), qu, 1e-9);
    EXPECT_NEAR(summe.tu.toDouble(), qu / hu, 1e-9);
}

// "nur Gemeinde": only the technical place in the last parentheses.
TEST_F(DisqualGemeindeTest, MunicipalityChoice)
{
    beispiel();
    auto a = neu();
    for (int i = 0; i < a->num_of_settings; ++i)
        if (a->gib_filterkennung(i) == 145) {
            a->setze_filter_gewaehlt(i, true);
            a->fuege_filtereintrag_an(CQString("Bdorf (x) (TP2)"), 145);
            a->waehle_filterwert(i, CQString("Bdorf (x) (TP2)"));
        }
    ASSERT_TRUE(a->auswerten());
    ASSERT_EQ(a->num_of_rows, 1);
    ASSERT_TRUE(a->erste_zeile());
    EXPECT_EQ(a->value_vector.value(2).toString(), QStringLiteral("TP2"));
}

// Force majeure and planned filters act on the fault; a check status of 2
// never counts.
TEST_F(DisqualGemeindeTest, FaultFilters)
{
    fsaetze[EListe::gemeinden] = {gemeinde(2023, "TP1", "Adorf", 100, 10, 0)};
    auto ms = netz(2, 2023, "MS1");
    CStoerung& sturm = fall(*ms, "03.03.2023 10:00", {{3600, 1.0, NICHT_GESETZT_U, "", "TP1"}});
    sturm.setze_hg(2);
    sturm.setze_hoehere_gewalt(true);
    fall(*ms, "04.03.2023 10:00", {{3600, 2.0, NICHT_GESETZT_U, "", "TP1"}}, 45);
    fall(*ms, "05.03.2023 10:00", {{3600, 4.0, NICHT_GESETZT_U, "", "TP1"}}).setze_pruefstatus_vdn(2);
    struct SFall {
        unsigned hg_text;
        bool gvu;
        bool knopf;
        double hu;
    } const faelle[] = {{51, false, false, 0.3},  {52, false, false, 0.2}, {143, false, false, 0.1},
                        {155, false, false, 0.1}, {156, false, false, 0.0}, {51, true, false, 0.2},
                        {51, true, true, 0.1}};
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.hg_text << f.gvu << f.knopf);
        auto a = neu();
        waehle(*a, 51, f.hg_text);
        setze_gewaehlt(*a, 17, f.gvu);
        for (int i = 0; i < a->num_of_settings; ++i)
            if (a->gib_filterkennung(i) == 17) a->setze_filter_zeigt_wert(i, f.knopf);
        ASSERT_TRUE(a->auswerten());
        EXPECT_NEAR(zeile(*a, QStringLiteral("TP1")).hu.toDouble(), f.hu, 1e-9);
    }
}

TEST_F(DisqualGemeindeTest, SameRowsLocallyAndOnTheServer)
{
    beispiel();
    const auto r = orvesta::test::rechne_lokal_und_am_server([this] {
        std::unique_ptr<CAuswertungen> a = neu(0);
        return a;
    });
    ASSERT_EQ(r.lokal.size(), 4u);
    EXPECT_EQ(r.lokal, r.server);
}

}  // namespace
