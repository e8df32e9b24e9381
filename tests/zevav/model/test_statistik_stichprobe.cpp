/*
 * Pins down the 64 semicolon-separated fields of a result row and the text form of a sample. Most
 * tests set counters and durations on an evaluation instance by hand, let it write its row and
 * compare ranges of fields. Durations go in as minutes and come out as hours, and counts are
 * divided by the reference quantity of the instance to give rates. A fit of the durations is
 * attempted for larger samples and written only if it is good enough.
 */
#include "tests/zevav/model/auswertung_testhilfe.h"

#include "foundation/steuer/dezimaltrennzeichen.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>

namespace {

using namespace auswertung_test;

class TervuskZeileTest : public AuswertungTest {
protected:
    // The object enters itself in the list of evaluation classes when constructed, so a reference
    // is enough here. n is the reference quantity by which rates are divided.
    CTestAuswertung& instanz(double n = 10.0)
    {
        return *new CTestAuswertung(gib_auswertungsschluessel(5, 2), 2, "Freileitung", n);
    }
    static void fuelle(CStatistik<double>& s, std::initializer_list<double> werte)
    {
        for (double w : werte) s.push_back(w);
    }
    std::vector<std::string> zeile(const CAuswertungBasis& b)
    {
        std::ostringstream os;
        b.ausgabe(os);
        return felder(os.str());
    }
    // Fields from (1-based) von to bis.
    static std::vector<std::string> teil(const std::vector<std::string>& f, size_t von, size_t bis)
    {
        return std::vector<std::string>(f.begin() + static_cast<long>(von - 1), f.begin() + static_cast<long>(bis));
    }
};

TEST_F(TervuskZeileTest, TenValuesAreNeverFitted)
{
    CTestAuswertung& b = instanz();
    b.fanz_ausfall = 10;
    fuelle(b.fdauer_ausfall, {60, 60, 60, 60, 60, 60, 60, 60, 60, 60});
    const auto f = zeile(b);
    ASSERT_EQ(f.size(), 64u);
    // Ten faults over 10.0 give the rate 1.0, and 60 minutes are 1.00 hours. The fields of the two
    // phases stay empty.
    EXPECT_EQ(teil(f, 4, 10), (std::vector<std::string>{"", "", "", "", " 1.000000", "   1.00", ""}));
    EXPECT_EQ(f[47], "");  // field 48: no fit used
}

TEST_F(TervuskZeileTest, FittedBlocks)
{
    infobasis_test::Sammler log;
    // Only the second protocol is set. The warning is expected there once, so block B must be
    // fitted without one.
    setze_statistik_protokolle(nullptr, &log);
    CTestAuswertung& b = instanz();
    // Block A: a weight below 0.001 is clamped (with a warning) and written
    // as one phase.
    b.fanz_ausfall = 12;
    fuelle(b.fdauer_ausfall, {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
    // Block B: two phases.
    b.fanz_ausfall_gesamt = 12;
    fuelle(b.fdauer_gesamt, {1, 1, 1, 1, 1, 1, 100, 100, 100, 100, 100, 100});
    const auto f = zeile(b);
    ASSERT_EQ(f.size(), 64u);
    // 12 faults over 10.0 make the rate 1.2. The whole rate falls to the second phase and the
    // first is written as zero, not left empty.
    EXPECT_EQ(teil(f, 4, 10),
              (std::vector<std::string>{" 0.000000", "   0.00", " 1.200000", "   1.20", " 1.200000", "   1.20", "   1.20"}));
    // The two phase rates add up to the total: 1.104382 + 0.095618 = 1.2.
    EXPECT_EQ(teil(f, 11, 17), (std::vector<std::string>{" 1.104382", "   2.10", " 0.095618", "   0.01", " 1.200000",
                                                          "   1.02", "   1.94"}));
    EXPECT_EQ(f[47], "   0.09");  // field 48: the deviation of block A
    EXPECT_EQ(log.zaehle("Keine passende Hyperexponentialfunktion gefunden"), 1);
}

TEST_F(TervuskZeileTest, PoorFitIsWrittenAsMeanOnly)
{
    CTestAuswertung& b = instanz();
    b.fanz_ausfall = 12;
    // The sample is large enough for a fit, but the deviation is too high. The phases and field 48
    // then stay empty just as for a small sample, and only rate and mean remain.
    fuelle(b.fdauer_ausfall, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 31});  // deviation 0.45
    const auto f = zeile(b);
    EXPECT_EQ(teil(f, 4, 10), (std::vector<std::string>{"", "", "", "", " 1.200000", "   0.52", ""}));
    EXPECT_EQ(f[47], "");
}

TEST_F(TervuskZeileTest, CountsRatesAndShares)
{
    CTestAuswertung& b = instanz(20.0);
    // The counts differ mostly from one another, so that swapped fields show up in the comparison.
    b.fanz_verzoegert = 1;
    b.fanz_verzoegert_fehlerart = 2;
    b.fanz_unverzoegert = 3;
    b.fanz_unverzoegert_fehlerart = 4;
    b.fanz_fehlerart = 5;
    b.fanz_fehlerart_vu = 4;
    b.fanz_ausfall = 8;
    b.fanz_ausfall_vu = 6;
    b.fanz_ausfall_gesamt = 12;
    b.fanz_fehlerart16 = 2;
    b.fanz_folgeorte = 3;
    b.fanz_folgeorte_mehrfach = 1;
    fuelle(b.fdauer_hand, {120});
    fuelle(b.fdauer_fehlerart, {90, 90});
    kumuliertes_netz(netz_test::schluessel(5, "1", "1", 2016, 2), {{2, 4.0}, {4, 2.0}});
    const auto f = zeile(b);
    ASSERT_EQ(f.size(), 64u);
    // Field 18 is (1 + 2 + 3 + 4) / 20 = 0.5, and field 26 is 5 / 20 = 0.25. The durations of 120
    // and 90 minutes appear as 2.00 and 1.50.
    EXPECT_EQ(teil(f, 18, 31), (std::vector<std::string>{" 0.500000", "   2.00", "", " 0.200000", " 0.100000", "", "", "",
                                                          " 0.250000", "   1.50", "  0.0750", "", "  0.0250", ""}));
    EXPECT_EQ(teil(f, 32, 36), (std::vector<std::string>{"", "", "", "", "    20.0"}));
    EXPECT_EQ(teil(f, 37, 47), (std::vector<std::string>{"8", "", "", "12", "", "", "10", "3", "4", "1", "2"}));
    // Shares are written with three decimals: 0.700 is (3 + 4) of 10, and 0.800 is 4 of 5.
    EXPECT_EQ(teil(f, 49, 64), (std::vector<std::string>{"4", "2", "5", "  0.750", "3", "1", "  0.750", "  0.000",
                                                          "  0.700", "2", "  0.000", "  0.800", "", "", "", ""}));
}

TEST_F(TervuskZeileTest, ExtraValuesInReverseOrder)
{
    CTestAuswertung& b = instanz();
    std::ostringstream os;
    // The four quantities and the four counts are both written back to front: 1.5 as first
    // argument lands in field 35, and the 7 given third of its group lands in field 62.
    schreibe_tervusk_zeile(b, os, 10.0, 1.5, 2.5, 3.5, 4.5, 0, 0, 7, 0);
    const auto f = felder(os.str());
    EXPECT_EQ(teil(f, 32, 35), (std::vector<std::string>{" 4.500000", " 3.500000", " 2.500000", " 1.500000"}));
    EXPECT_EQ(teil(f, 61, 64), (std::vector<std::string>{"0", "7", "0", "0"}));
    // The row ends without a separator after its last field.
    EXPECT_EQ(os.str().substr(os.str().size() - 9), ";0;7;0;0\n");
}

TEST_F(TervuskZeileTest, NumbersIgnoreTheCLocaleAndFollowTheProgramSeparator)
{
    CTestAuswertung& b = instanz(2.5);
    b.fanz_fehlerart = 1.5;
    const char* alt = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale returns a pointer that a later call may overwrite, so the name is copied before
    // the locale changes.
    const std::string gemerkt = alt ? alt : "C";
    const bool deutsch = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    std::vector<std::string> f;
    {
        // The comma holds for this block alone. The second row is written with the C locale still
        // German, which shows that the point does not come from there.
        CDezimaltrennzeichenWechsel komma(',');
        f = zeile(b);
    }
    const auto punkt = zeile(b);
    // Restored before the checks, so that neither they nor later tests run under the German
    // locale.
    std::setlocale(LC_NUMERIC, gemerkt.c_str());
    // 1.5 over 2.5 gives the 0.6 in this field.
    EXPECT_EQ(f[25], " 0,600000");  // formatted: the program's separator
    EXPECT_EQ(f[35], "     2,5");
    EXPECT_EQ(f[50], "1.5");        // plain: always "."
    EXPECT_EQ(punkt[25], " 0.600000");
    EXPECT_EQ(punkt[50], "1.5");
    if (!deutsch) GTEST_LOG_(INFO) << "de_DE locale not installed; C locale part not exercised";
}

TEST(StatistikStichprobe, PrintForms)
{
    CStatistik<double> s;
    s.push_back(2);
    s.push_back(4);
    // The sum of squares is divided by the number of values: sqrt((1 + 1) / 2) = 1. Division by n
    // - 1 would give about 1.41.
    EXPECT_DOUBLE_EQ(s.standardabweichung(), 1.0);
    std::ostringstream os;
    // The last argument picks the form: 0 writes values, mean and deviation, 1 leaves two line
    // breaks for this sample, and 2 writes nothing.
    schreibe_stichprobe(os, s, 0);
    EXPECT_EQ(os.str(), "Werte: 2 4 \nErwartungswert: 3\nSigma:          1\nHaeufigkeitsklassen\n     \n\n");
    std::ostringstream tabelle;
    schreibe_stichprobe(tabelle, s, 1);
    EXPECT_EQ(tabelle.str(), "\n\n");
    std::ostringstream anzahlen;
    schreibe_stichprobe(anzahlen, s, 2);
    EXPECT_EQ(anzahlen.str(), "");
}

}  // namespace
