// The gas code directory: sixteen sections from the shipped catalogues,
// entries in catalogue order without "#" codes, a separator after each but
// the last, the fault-occasion catalogue chosen by the customer version.
#include "gas/cux_gas.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"

#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

namespace {

// The session mode and the customer version are program-wide, so the fixture puts both back after
// each test. Otherwise a later test would inherit what this one set.
class GasKennziffern : public ::testing::Test {
protected:
    // Loading once per suite is enough, because the tests only read the catalogues.
    static void SetUpTestSuite() { orvesta::test::lies_gas_kataloge(); }
    void SetUp() override
    {
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
    }
    void TearDown() override
    {
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        setze_kundenversion(0);
    }
    int fmodus = 0;

    // Collects section titles: the first line is one, and so is each line after an empty pair.
    // Title, entry, empty pair, title, entry gives two titles. An empty pair at the very end adds
    // none.
    static std::vector<CQString> titel(const std::vector<std::pair<CQString, CQString>>& zeilen)
    {
        std::vector<CQString> t;
        bool naechste_ist_titel = true;
        for (const auto& z : zeilen) {
            if (naechste_ist_titel) t.push_back(z.first);
            naechste_ist_titel = z.first.isEmpty() && z.second.isEmpty();
        }
        return t;
    }
};

TEST_F(GasKennziffern, SechzehnAbschnitteOhneTrennerAmEnde)
{
    const auto zeilen = gib_gas_kennziffernzeilen();
    const std::vector<CQString> t = titel(zeilen);
    ASSERT_EQ(t.size(), 16u);
    EXPECT_EQ(t.front(), CQString("Druckstufe"));
    EXPECT_EQ(t[2], CQString("Ereignis"));
    EXPECT_EQ(t.back(), CQString("Störungsanlass"));
    ASSERT_FALSE(zeilen.empty());
    // titel() cannot notice a separator after the last section, so it is checked here.
    EXPECT_FALSE(zeilen.back().first.isEmpty() && zeilen.back().second.isEmpty());
    const CGasInfoBasis* druckstufe = CGasInfoBasis::finde_katalog(CQString("Druckstufe"));
    ASSERT_NE(druckstufe, nullptr);
    ASSERT_GT(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[1], std::make_pair(CQString("99"), druckstufe->gib_text2_zu_text1(CQString("99"))));
    for (const auto& z : zeilen) EXPECT_FALSE(z.first.startsWith(QLatin1Char('#'))) << z.first.toStdString();
}

TEST_F(GasKennziffern, StoerungsanlassNachKundenversion)
{
    const auto letzter = [] {
        const auto zeilen = gib_gas_kennziffernzeilen();
        std::vector<std::pair<CQString, CQString>> abschnitt;
        // Walks back from the end to the title of the last section; inserting at the front
        // restores the listed order, and the title itself stays out.
        for (auto it = zeilen.rbegin(); it != zeilen.rend() && it->first != CQString("Störungsanlass"); ++it)
            abschnitt.insert(abschnitt.begin(), *it);
        return abschnitt;
    };
    for (unsigned kv : {0u, 1u, 24u}) {
        setze_kundenversion(kv);
        // The section title is the same for all three versions; only the source changes: 0 takes
        // Stoerungsanlass, 1 the Pelm catalogue, 24 the Huvanto one.
        const char* katalog = kv == 1 ? "Stoerungsanlass_Pelm" : kv == 24 ? "Stoerungsanlass_Huvanto" : "Stoerungsanlass";
        const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(CQString(katalog));
        ASSERT_NE(k, nullptr) << katalog;
        size_t erwartet = 0;
        for (const CInfoPaar& e : k->gib_eintraege2(false))
            if (!e.first.startsWith(QLatin1Char('#'))) ++erwartet;
        EXPECT_EQ(letzter().size(), erwartet) << katalog;
    }
}

}  // namespace
