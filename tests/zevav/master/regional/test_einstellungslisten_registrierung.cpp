// The regional lists behind the evaluations' settings pick lists: the
// municipality tables by customer version, earth-fault areas, offices and
// districts of a year.
#include "tests/zevav/master/regional/regional_testhilfe.h"
#include "zevav/evaluations/auswahllisten_anbindung.h"
#include "zevav/master/regional/einstellungslisten_registrierung.h"
#include "zevav/master/regional/regional_spalten.h"

#include <gtest/gtest.h>

using namespace regional_test;

namespace {

// Checks the functions that give the evaluations' settings their pick lists of regional data. The
// test registers them, puts records into the lists in memory and then calls each function for a
// year. The binding is one global object shared by the whole program, so TearDown replaces it with
// an empty one before the base class cleans up.
class Auswahllisten : public RegionalTest {
protected:
    void TearDown() override
    {
        gib_auswahllisten_anbindung() = SAuswahllistenAnbindung();
        RegionalTest::TearDown();
    }
    // A template because both municipality types take the same column numbers. The new record is
    // passed on to fuege_hinzu of the matching list.
    template <class T>
    static T* gemeinde(int jahr, const char* name, const char* tp, const char* amt = "", const char* kreis = "")
    {
        auto* g = new T();
        g->setze_uint(e_vadrogem_i_jahr, static_cast<unsigned>(jahr));
        g->setze_string(e_vadrogem_s_gemeinde, CQString(name));
        g->setze_string(e_vadrogem_s_sap_tp, CQString(tp));
        g->setze_string(e_vadrogem_s_amt, CQString(amt));
        g->setze_string(e_vadrogem_s_kreis, CQString(kreis));
        return g;
    }
};

TEST_P(Auswahllisten, ListenDerRegionalenDaten)
{
    registriere_einstellungslisten();
    const SAuswahllistenAnbindung& an = gib_auswahllisten_anbindung();
    // Ends the test if a function is missing, since each of them is called below.
    ASSERT_TRUE(an.gemeinden && an.erdschlussgebiete && an.aemter && an.kreise);
    CVADRO_Gemeinden::fuege_hinzu(gemeinde<CVADROGemeinde>(2020, "Au", "A7"));
    CVADRO_Gemeinden::fuege_hinzu(gemeinde<CVADROGemeinde>(2021, "Zell", "Z1"));
    COskilNetz_Gemeinden::fuege_hinzu(gemeinde<COskilNetzGemeinde>(2020, "Berg", "B2", "Amt B", "Kreis K"));
    using Paare = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(an.gemeinden(1, 2020), (Paare{{"Au", "A7"}}));
    // Year 0 stands for all years, so the record of 2021 joins that of 2020.
    EXPECT_EQ(an.gemeinden(1, 0), (Paare{{"Au", "A7"}, {"Zell", "Z1"}}));
    // The first argument picks the list: for the same year, 1 gives Au and 43 gives Berg from the
    // Oskil list.
    EXPECT_EQ(an.gemeinden(43, 2020), (Paare{{"Berg", "B2"}}));
    EXPECT_EQ(an.aemter(2020), QStringList{"Amt B"});
    EXPECT_EQ(an.kreise(2020), QStringList{"Kreis K"});
    CErdschlussGebiete::neu(1, 2020, CQString("Nord"), CQString("N1"), CQString("7"), 1, 2, 3, 4, 5, 6, 7, 8, 9);
    CErdschlussGebiete::neu(2, 2021, CQString("Süd"), CQString("S1"), CQString("7"), 1, 2, 3, 4, 5, 6, 7, 8, 9);
    // The area of 2021 is left out.
    EXPECT_EQ(an.erdschlussgebiete(2020), QStringList{"Nord"});
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Auswahllisten, ::testing::Values(CZevavTestDatenbank::SQLite));

}  // namespace
