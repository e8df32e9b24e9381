// The regional lists as the DISQUAL evaluations receive them.
#include "tests/zevav/master/regional/regional_testhilfe.h"
#include "zevav/evaluations/disqual_regional.h"
#include "zevav/master/regional/regional_disqual_anbindung.h"
#include "zevav/master/regional/regional_spalten.h"

#include <gtest/gtest.h>

using namespace regional_test;

namespace {

// Checks how earth-fault areas and municipalities arrive as records of the DISQUAL evaluations.
// The records go into the lists in memory and are fetched again with gib_saetze, which works
// through a global binding. SetUp saves that binding before registering the regional one, and
// TearDown restores it before the base class cleans up.
class RegionalDisqualAnbindung : public RegionalTest {
protected:
    void SetUp() override
    {
        RegionalTest::SetUp();
        falt = disqual_regional::gib_regionallisten_anbindung();
        registriere_disqual_regionallisten();
    }
    void TearDown() override
    {
        disqual_regional::gib_regionallisten_anbindung() = falt;
        RegionalTest::TearDown();
    }
    // A copy by value, since registering overwrites the global object it was taken from.
    disqual_regional::SRegionallistenAnbindung falt;
};

TEST_P(RegionalDisqualAnbindung, RecordsOfTheYearWithTheirValues)
{
    using disqual_regional::EListe;
    // The figures differ so that swapped columns show: 10 has to arrive as anz_lv, 2.0 as sr_lv,
    // 3.0 as sr_on and 4.0 as sr_wv.
    CErdschlussGebiete::neu(1, 2020, CQString("Nord"), CQString("N1"), CQString("7"), 10, 2.0, 3.0, 4.0, 5.0, 6.0, 7,
                            8.0, 9.0);
    CErdschlussGebiete::neu(2, 2021, CQString("Süd"), CQString("S1"), CQString("8"), 1, 1.0, 1.0, 1.0, 1.0, 1.0, 1,
                            1.0, 1.0);
    auto* g = new CVADROGemeinde();
    g->setze_uint(e_vadrogem_i_jahr, 2020u);
    g->setze_string(e_vadrogem_s_sap_tp, CQString("TP1"));
    g->setze_string(e_vadrogem_s_gemeinde, CQString("Adorf"));
    g->setze_double(e_vadrogem_d_sr_on, 2.5);
    CVADRO_Gemeinden::fuege_hinzu(g);

    const auto gebiete = disqual_regional::gib_saetze(EListe::erdschlussgebiete, 2020);
    ASSERT_EQ(gebiete.size(), 1u);
    EXPECT_EQ(gebiete[0].nummer, CQString("N1"));
    EXPECT_EQ(gebiete[0].bezeichnung, CQString("Nord"));
    EXPECT_EQ(gebiete[0].anz_lv, 10u);
    EXPECT_EQ(gebiete[0].sr_on, 3.0);
    EXPECT_EQ(gebiete[0].sr_lv, 2.0);
    EXPECT_EQ(gebiete[0].sr_wv, 4.0);
    EXPECT_EQ(gebiete[0].anz_stat, 7u);
    // Year 0 applies no year filter, so both areas come back.
    EXPECT_EQ(disqual_regional::gib_saetze(EListe::erdschlussgebiete, 0).size(), 2u);

    const auto gemeinden = disqual_regional::gib_saetze(EListe::gemeinden, 2020);
    ASSERT_EQ(gemeinden.size(), 1u);
    EXPECT_EQ(gemeinden[0].nummer, CQString("TP1"));
    EXPECT_EQ(gemeinden[0].sr_on, 2.5);
    // The count was never set on this record and arrives as 99999999, not as 0.
    EXPECT_EQ(gemeinden[0].anz_lv, 99999999u);
    // Values are also reachable by column number, here the name.
    EXPECT_EQ(gemeinden[0].spalten.at(e_vadrogem_s_gemeinde).toString(), QStringLiteral("Adorf"));
    EXPECT_TRUE(disqual_regional::gib_saetze(EListe::kundencenter, 2020).empty());
}

INSTANTIATE_TEST_SUITE_P(SQLite, RegionalDisqualAnbindung, ::testing::Values(CZevavTestDatenbank::SQLite));

}  // namespace
