#include "disqual_regional_testhilfe.h"
#include "lokal_server_testhilfe.h"

#include "zevav/evaluations/causwertdisqualnc.h"

#include <gtest/gtest.h>

using namespace disqual_regional_test;

namespace {

SRegionalsatz zentrum(const char* name, uint32_t lv, double on, double slv, double wv)
{
    SRegionalsatz s = satz(2023, name, name, on, slv, wv, lv);
    s.spalten[834] = QString::fromUtf8(name);
    s.spalten[836] = 2023;
    s.spalten[839] = on;
    s.spalten[842] = lv;
    s.spalten[843] = 99999999;
    return s;
}

class DisqualNCTest : public DisqualRegionalTest {
protected:
    std::unique_ptr<CAuswertDisqualNC> neu() { return neue_auswertung<CAuswertDisqualNC>(20); }
    // "Mitte" (200 consumers, 10 + 5 + 5 MVA) has two low-voltage faults
    // and one medium-voltage fault, "Ost" (100 consumers, 4 MVA) one
    // medium-voltage fault.
    void beispiel()
    {
        erzeuge_servicegruppe(7, 1, CQString("SL"), CQString("Mitte"));
        erzeuge_servicegruppe(8, 1, CQString("SL"), CQString("Ost"));
        fsaetze[EListe::kundencenter] = {zentrum("Ost", 100, 4, 0, 0), zentrum("Mitte", 200, 10, 5, 5)};
        auto ns = netz(0, 2023, "NS1");
        auto ms = netz(2, 2023, "MS1");
        fall(*ns, "03.03.2023 10:00", {{3600, NICHT_GESETZT_D, 50}}).setze_vadroideinsatz(7);
        fall(*ns, "04.03.2023 10:00", {{1800, NICHT_GESETZT_D, 20}}).setze_vadroideinsatz(7);
        fall(*ms, "05.03.2023 10:00", {{5400, 2.0}}).setze_vadroideinsatz(7);
        fall(*ms, "06.03.2023 10:00", {{3600, 1.0}}).setze_vadroideinsatz(8);
        fall(*ms, "07.03.2023 10:00", {{3600, 1.0}}).setze_vadroideinsatz(9);
    }
};

// Mitte, low voltage: 70 customers, 3000 + 600 customer min over 200:
//   Hu 0.35, Qu 18; medium voltage: 2 MVA, 180 MVA min over 20 MVA:
//   Hu 0.1, Qu 9. Hu 0.45, Qu 27, Tu = Qu / Hu = 60 (not 51.43 + 90).
// Ost, medium voltage only: 1 MVA, 60 MVA min over 4: Hu 0.25, Qu 15,
//   Tu 60; its low-voltage part is empty, Mitte's faults do not reach it.
// Total: low voltage 70 / 300 and 3600 / 300, medium voltage 3 / 24 and
//   240 / 24: Hu 0.358333, Qu 22, Tu 22 / 0.358333.
TEST_F(DisqualNCTest, WorkedExampleLowAndMediumVoltageParts)
{
    beispiel();
    auto a = neu();
    ASSERT_TRUE(a->auswerten());
    ASSERT_EQ(a->num_of_rows, 3);
    const double hu_summe = 70.0 / 300 + 3.0 / 24;
    struct SFall {
        const char* name;
        double hu, qu, tu;
        int vu, stoerungen;
    } const faelle[] = {{"Mitte", 0.45, 27.0, 60.0, 3, 3},
                        {"Ost", 0.25, 15.0, 60.0, 1, 1},
                        {"Summe", hu_summe, 22.0, 22.0 / hu_summe, 4, 4}};
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        QVariant hu, qu, tu, vu, st;
        for (bool ok = a->erste_zeile(); ok; ok = a->naechste_zeile()) {
            // Columns: Jahr, Netzbetreiber, then the 15 result columns.
            if (a->value_vector.value(2).toString() != QString::fromUtf8(f.name)) continue;
            st = a->value_vector.value(12);
            vu = a->value_vector.value(13);
            tu = a->value_vector.value(14);
            hu = a->value_vector.value(15);
            qu = a->value_vector.value(16);
        }
        EXPECT_NEAR(hu.toDouble(), f.hu, 1e-9);
        EXPECT_NEAR(qu.toDouble(), f.qu, 1e-9);
        EXPECT_NEAR(tu.toDouble(), f.tu, 1e-9);
        EXPECT_EQ(vu.toInt(), f.vu);
        EXPECT_EQ(st.toInt(), f.stoerungen);
    }
}

// Voltage choice: 10 leaves out medium voltage, 11 low voltage.
TEST_F(DisqualNCTest, VoltageChoice)
{
    beispiel();
    const std::pair<int, double> faelle[] = {{10, 0.35}, {11, 0.1}, {20, 0.45}};
    for (const auto& [spg, hu] : faelle) {
        SCOPED_TRACE(spg);
        auto a = neu();
        a->setze_auswertespg(spg);
        ASSERT_TRUE(a->auswerten());
        ASSERT_TRUE(a->erste_zeile());
        EXPECT_EQ(a->value_vector.value(2).toString(), QStringLiteral("Mitte"));
        EXPECT_NEAR(a->value_vector.value(15).toDouble(), hu, 1e-9);
    }
}

// Table columns: an unset integer shows 0; the headings come from the
// table description.
TEST_F(DisqualNCTest, TableColumns)
{
    beispiel();
    auto a = neu();
    ASSERT_TRUE(a->auswerten());
    ASSERT_TRUE(a->erste_zeile());
    EXPECT_EQ(a->value_vector.value(5).toDouble(), 10.0);
    EXPECT_EQ(a->value_vector.value(9).toInt(), 0);
    EXPECT_EQ(a->gib_spaltenueberschrift(0), CQString("?gui?"));
    EXPECT_EQ(a->gib_spaltenueberschrift(12), CQString("Tu [min]"));
    EXPECT_EQ(a->gib_spaltenueberschrift(99), CQString("???"));
}

TEST_F(DisqualNCTest, SameRowsLocallyAndOnTheServer)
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
