/*
 * Tests the conversion of numbers to text of a given width: whole numbers, floating-point numbers
 * in fixed, exponential and automatic form, and helpers that append fields to a line. A number
 * that does not fit may be reported as a level 1 warning, and depending on the function the text
 * then overruns, turns into stars or changes form. The value 99999999 stands for not set and
 * normally prints as a dash. The fixture collects the warnings, so tables empty the log before
 * each case to count its own. The decimal separator is shared state that TearDown() puts back to a
 * point.
 */
#include "foundation/core/zahlformat.h"

#include "foundation/steuer/dezimaltrennzeichen.h"
#include "tests/foundation/core/protokollfaenger.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

class Zahlformat : public ::testing::Test {
protected:
    void TearDown() override { setze_dezimal_trennzeichen('.'); }

    // Warning texts (level 1) delivered so far.
    std::vector<std::string> warnungen() const
    {
        std::vector<std::string> w;
        for (const auto& z : log.text.fzeilen)
            if (z.second == 1)
                w.push_back(z.first);
        return w;
    }

    CProtokollPaar log;
};

struct TGanz {
    long long zahl;
    int breite;
    const char* erwartet;
    bool warnung;
};

TEST_F(Zahlformat, GanzzahlenImFeld)
{
    // Width 0 means as wide as needed. A number that is too long is printed in full with a
    // warning, not cut: 12345 in width 3 stays 12345. A width outside 0 to 99 gives a single star
    // instead.
    const TGanz faelle[] = {
        {7, 3, "  7", false},       {-7, 3, " -7", false},     {5, 0, "5", false},
        {12345, 3, "12345", true},  {42, 100, "*", true},      {42, -1, "*", true},
        {99999999, 1, "-", false},  {99999999, 4, "   -", false}, {0, 2, " 0", false},
    };
    for (const TGanz& f : faelle) {
        log.text.fzeilen.clear();
        const int zahl = static_cast<int>(f.zahl);
        EXPECT_EQ(itoa(zahl, f.breite), f.erwartet) << f.zahl << " / " << f.breite;
        EXPECT_EQ(warnungen().size(), f.warnung ? 1u : 0u) << f.zahl << " / " << f.breite;
    }
}

TEST_F(Zahlformat, GanzzahlWarnungenNennenZahlUndBreite)
{
    itoa(12345, 3);
    itoa(1, 100);
    const auto w = warnungen();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], "Ausgabe einer Zahl (12345) uebersteigt angegebene Breite (3)");
    EXPECT_EQ(w[1], "Breiteangabe breite=100 nicht im erlaubten Bereich: 0<=breite<100.");
}

TEST_F(Zahlformat, AlleGanzzahlTypenVollstaendig)
{
    EXPECT_EQ(itoa(4294967295u, 0), "4294967295");
    EXPECT_EQ(itoa(static_cast<uint32_t>(4294967295u), 12), "  4294967295");
    EXPECT_EQ(itoa(static_cast<int64_t>(10000000000LL), 0), "10000000000");
    EXPECT_EQ(itoa(static_cast<uint64_t>(18446744073709551615ULL), 0), "18446744073709551615");
    EXPECT_EQ(itoa(-10000000000LL, 12), "-10000000000");
    EXPECT_EQ(itoa(10000000000ULL, 0), "10000000000");
    EXPECT_EQ(itoa(static_cast<long>(-3), 3), " -3");
    EXPECT_EQ(itoa(static_cast<unsigned long>(3), 3), "  3");
    // 99999999 means not set in the 64-bit and unsigned forms too, so it cannot be printed as an
    // ordinary number there.
    EXPECT_EQ(itoa(static_cast<int64_t>(99999999), 3), "  -");
    EXPECT_EQ(itoa(static_cast<unsigned int>(99999999u), 0), "-");
    // The warning names the whole 64-bit value.
    itoa(static_cast<int64_t>(-10000000000LL), 2);
    ASSERT_EQ(warnungen().size(), 1u);
    EXPECT_EQ(warnungen()[0], "Ausgabe einer Zahl (-10000000000) uebersteigt angegebene Breite (2)");
}

TEST_F(Zahlformat, MitNullen)
{
    EXPECT_EQ(itoa_mit_nullen(42, 5), "00042");
    EXPECT_EQ(itoa_mit_nullen(99999999, 4), "000-");
    EXPECT_EQ(itoa_mit_nullen(7, 1), "7");
    EXPECT_EQ(itoa_mit_nullen(7, 0), "7");
}

// One row of the floating-point table. art is 1 for exponential, 2 for fixed point and 0 for the
// automatic choice; nachkomma = -1 leaves the number of decimals to the function.
struct TGleitkomma {
    double zahl;
    int breite;
    int nachkomma;
    int art;
    const char* erwartet;
    const char* warnung;  // start of the expected warning, null: none
};

TEST_F(Zahlformat, GleitkommaTabelle)
{
    const char* EXPO = "Bei Exponentialdarstellung Ausgabe der Zahl >";
    const char* FIX = "Bei Fixkommadarstellung Ausgabe der Zahl >";
    // The forms give up characters to fit the width. 3.14159 in width 8 prints as 3.14E+00; its
    // negative needs one more place for the sign and loses an exponent digit, -3.14E+0. In fixed
    // point 0.25 in width 3 drops the leading zero, .25. In the automatic form 1234.5 with two
    // decimals needs 7 characters, so width 6 warns and falls back to 1.23E3. If no form fits,
    // stars fill the width.
    const TGleitkomma faelle[] = {
        // exponential
        {3.14159, 8, 2, 1, "3.14E+00", nullptr},
        {-3.14159, 8, 2, 1, "-3.14E+0", nullptr},
        {1.5, 6, 2, 1, "1.50E0", nullptr},
        {1.5, 5, 2, 1, "*****", EXPO},
        {1e15, 4, 0, 1, "1E15", nullptr},
        {1e15, 3, 0, 1, "***", EXPO},
        {12345.678, 9, -1, 1, "1.23457E4", nullptr},
        {-1.5, 10, 2, 1, " -1.50E+00", nullptr},
        {0.0, 6, -1, 1, ".000E0", nullptr},
        {0.0, 1, -1, 1, "*", EXPO},
        {1e-100, 5, 1, 1, ".0E+0", EXPO},
        {2.5, 0, 3, 1, "2.500E+00", nullptr},
        // fixed point
        {3.14159, 8, 2, 2, "3.14    ", nullptr},
        {-3.14159, 8, 2, 2, "-3.14   ", nullptr},
        {0.25, 3, 2, 2, ".25", nullptr},
        {0.25, 2, 2, 2, "**", FIX},
        {123.0, 5, 2, 2, "123.0", nullptr},
        {123.456, 5, 2, 2, "*****", FIX},
        {99.99, 4, -1, 2, "100 ", nullptr},
        {-0.5, 4, -1, 2, "-.50", nullptr},
        {0.0, 6, -1, 2, ".00000", nullptr},
        {-7.0, 1, -1, 2, "*", FIX},
        {99.9, 2, -1, 2, "**", "Bei variabler Kommadarstellung Ausgabe der Zahl >"},
        {2.5, 0, -1, 2, "2.500000", nullptr},
        // automatic
        {1234.5, 6, 2, 0, "1.23E3", FIX},
        {0.0005, 8, 3, 0, "5.000E-4", nullptr},
        {2.0, 5, 1, 0, "2.0  ", nullptr},
        // entry checks
        {99999999.0, 6, 2, 0, "     -", nullptr},
        // the width range is not tested for the not-set value: 499 blanks and "-"
        {99999999.0, 500, 2, 0, "", nullptr},
    };
    for (const TGleitkomma& f : faelle) {
        log.text.fzeilen.clear();
        const std::string text = itoa(f.zahl, f.breite, f.nachkomma, f.art);
        const std::string zeile = std::to_string(f.zahl) + " / " + std::to_string(f.breite) +
                                  " / " + std::to_string(f.nachkomma) + " / art " +
                                  std::to_string(f.art);
        if (f.breite != 500)
            EXPECT_EQ(text, f.erwartet) << zeile;
        else
            EXPECT_EQ(text, std::string(499, ' ') + "-");
        const auto w = warnungen();
        if (f.warnung) {
            ASSERT_EQ(w.size(), 1u) << zeile;
            EXPECT_EQ(w[0].rfind(f.warnung, 0), 0u) << zeile << ": " << w[0];
        } else {
            EXPECT_TRUE(w.empty()) << zeile << ": " << (w.empty() ? "" : w[0]);
        }
    }
}

TEST_F(Zahlformat, WarnungstexteDerGleitkommaformen)
{
    itoa(1.5, 5, 2, 1);
    itoa(0.25, 2, 2, 2);
    itoa(1e-100, 5, 1, 1);
    const auto w = warnungen();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0], "Bei Exponentialdarstellung Ausgabe der Zahl >1.50000< innerhalb von >5< "
                    "Zeichen Breite nicht moeglich!");
    EXPECT_EQ(w[1], "Bei Fixkommadarstellung Ausgabe der Zahl >0.250000< innerhalb von >2< "
                    "Zeichen Breite und >2< Nachkommastellen nicht moeglich!");
    EXPECT_EQ(w[2], "Bei Exponentialdarstellung Ausgabe der Zahl >1.00000E-100< innerhalb von "
                    ">5< Zeichen Breite nicht moeglich! 0 wird ausgegeben.");
}

TEST_F(Zahlformat, GleitkommaSonderwerte)
{
    // NaN and infinity both print as nan, without padding to the width and without a warning.
    EXPECT_EQ(itoa(std::numeric_limits<double>::quiet_NaN(), 5, 2, 0), "nan");
    EXPECT_EQ(itoa(std::numeric_limits<double>::infinity(), 5, 2, 0), "nan");
    EXPECT_TRUE(warnungen().empty());
    EXPECT_EQ(itoa(1.0, 400, 2, 0), "*");
    ASSERT_EQ(warnungen().size(), 1u);
    EXPECT_EQ(warnungen()[0], "Breiteangabe breite=400 nicht im erlaubten Bereich: 0<=breite<400.");
    // A star fill is never longer than 21 characters.
    EXPECT_EQ(itoa(1e30, 30, 2, 2), std::string(21, '*'));
}

TEST_F(Zahlformat, DezimaltrennzeichenKomma)
{
    setze_dezimal_trennzeichen(',');
    EXPECT_EQ(itoa(3.14159, 8, 2, 2), "3,14    ");
    EXPECT_EQ(itoa(3.14159, 8, 2, 1), "3,14E+00");
    // 0.001 lies below the limit 0.01, so the replacement text is printed, and its point becomes a
    // comma too.
    EXPECT_EQ(ftoa(0.001, 6, 2, 0, 0.01, "0.0", 0, 0), "0,0");
    // In ftoa form 0 the 2 counts significant digits, not decimals: 3.14159 becomes 3,1.
    EXPECT_EQ(ftoa(3.14159, 6, 2, 0, 0.0, "0.0", 0, 0), "   3,1");
}

TEST_F(Zahlformat, UnabhaengigVomProzessLocale)
{
    // Copied into a string because a later setlocale() call may overwrite the returned buffer.
    const std::string alt = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE"))
        GTEST_SKIP() << "kein deutsches Locale installiert";
    // Both texts are made while the German locale is active; the old one is restored before the
    // checks, so later tests do not inherit it.
    const std::string fix = itoa(3.14159, 8, 2, 2);
    const std::string frei = ftoa(2.5, 6, 2, 2, 0.0, nullptr, 0, 0);
    std::setlocale(LC_NUMERIC, alt.c_str());
    EXPECT_EQ(fix, "3.14    ");
    EXPECT_EQ(frei, "  2.50");
}

TEST_F(Zahlformat, Ftoa)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::string ergebnis;
    // ftoa returns true when it printed the number itself, and false when ergebnis holds a
    // substitute such as the replacement text, nan or a star.
    EXPECT_TRUE(ftoa(3.14159, 6, 2, 0, 0.0, "0.0", 0, 0, ergebnis));
    EXPECT_EQ(ergebnis, "   3.1");
    // Two significant digits give 1.2E+03, which is 7 characters and overruns width 6 without a
    // warning.
    EXPECT_EQ(ftoa(1234.5, 6, 2, 0, 0.0, "0.0", 0, 0), "1.2E+03");
    EXPECT_EQ(ftoa(3.14159, 9, 2, 1, 0.0, "0.0", 0, 0), " 3.14E+00");
    EXPECT_EQ(ftoa(3.0, 6, 0, 2, 0.0, "0.0", 0, 0), "    3.");

    EXPECT_FALSE(ftoa(0.004, 6, 2, 0, 0.01, "0.0", 0, 0, ergebnis));
    EXPECT_EQ(ergebnis, "0.0");
    // The limit applies to the magnitude, so -0.004 is replaced too; a null replacement text gives
    // an empty result.
    EXPECT_EQ(ftoa(-0.004, 6, 2, 0, 0.01, nullptr, 0, 0), "");
    EXPECT_FALSE(ftoa(nan, 6, 2, 0, 0.0, "0.0", 0, 0, ergebnis));
    EXPECT_EQ(ergebnis, "   nan");
    // The last two arguments choose an empty result: the first for nan, the second for a not-set
    // number.
    EXPECT_EQ(ftoa(nan, 6, 2, 0, 0.0, "0.0", 1, 0), "");
    EXPECT_EQ(ftoa(99999999.0, 6, 2, 0, 0.0, "0.0", 0, 1), "");
    EXPECT_EQ(ftoa(99999999.0, 6, 2, 0, 0.0, "0.0", 0, 0), "     -");
    EXPECT_TRUE(warnungen().empty());

    EXPECT_FALSE(ftoa(1.0, 100, 2, 0, 0.0, "0.0", 0, 0, ergebnis));
    EXPECT_EQ(ergebnis, "*");
    EXPECT_EQ(ftoa(1e51, 6, 2, 2, 0.0, "0.0", 0, 0), "******");
    const auto w = warnungen();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].rfind("Gesamtstellenangabe gesamtstellen=100 für Funktion ftoa(", 0), 0u);
    EXPECT_NE(w[0].find("nicht im erlaubten Bereich: 0<=gesamtstellen<100."), std::string::npos);
    EXPECT_EQ(w[1], "Zahl kann nicht dargestellt werden");
    // A negative number of decimals counts as none given, never a bad format.
    EXPECT_EQ(ftoa(2.5, 10, -1, 2, 0.0, "0.0", 0, 0), "  2.500000");
}

TEST_F(Zahlformat, FtoaMitModus)
{
    // Mode 2 prints no more decimals than needed, with the fourth argument as the upper limit;
    // mode 0 prints the number given by the third. The flag after the form keeps the leading
    // blanks.
    EXPECT_EQ(ftoa_mit_modus(2.5, 10, 4, 3, 2, 2, false, 0, 0), "2.5");
    EXPECT_EQ(ftoa_mit_modus(2.5, 10, 4, 3, 0, 2, false, 0, 0), "2.5000");
    EXPECT_EQ(ftoa_mit_modus(2.5, 10, 4, 3, 0, 2, true, 0, 0), "    2.5000");
    // 0.125 needs three decimals but is limited to two; the exact tie comes out as 0.12, not 0.13.
    EXPECT_EQ(ftoa_mit_modus(0.125, 10, 4, 2, 2, 2, false, 0, 0), "0.12");
    // The first form trims replacement texts too, the second only printed ones.
    EXPECT_EQ(ftoa_mit_modus(99999999.0, 6, 2, 2, 0, 2, false, 0, 0), "-");
    std::string ergebnis;
    EXPECT_FALSE(ftoa_mit_modus(99999999.0, 6, 2, 2, 0, 2, false, 0, 0, ergebnis));
    EXPECT_EQ(ergebnis, "     -");
    EXPECT_TRUE(ftoa_mit_modus(1.5, 6, 2, 2, 0, 2, false, 0, 0, ergebnis));
    EXPECT_EQ(ergebnis, "1.50");
}

TEST_F(Zahlformat, FelderInEinerZeile)
{
    std::string zeile = "AB";
    string_plus_int(zeile, 7, 3, 5);
    EXPECT_EQ(zeile, "AB  7  ");
    zeile = "AB";
    string_plus_int(zeile, 7, 3, 0);
    EXPECT_EQ(zeile, "AB  7");
    zeile = "AB";
    // 12345 overruns its field of 3 with a warning, and the total of 4 then cuts it to 1234.
    string_plus_int(zeile, 12345, 3, 4);
    EXPECT_EQ(zeile, "AB1234");
    EXPECT_TRUE(warnungen().size() == 1u);  // the integer overran its field
    log.text.fzeilen.clear();

    // A total below the field width of 3 leaves no room: stars replace the number, as many as the
    // total, or 3 for the negative total.
    const int gesamt[] = {1, 2, -5};
    const char* marke[] = {"*", "**", "***"};
    for (int i = 0; i < 3; ++i) {
        zeile = "AB";
        string_plus_int(zeile, 7, 3, gesamt[i]);
        EXPECT_EQ(zeile, std::string("AB") + marke[i]);
    }
    const auto w = warnungen();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[1], "Gesamtbreite 2 kleiner als Objektbreite 3");

    zeile = "X";
    string_plus_double(zeile, 3.14159, 6, 8, 0.0, 2);
    EXPECT_EQ(zeile, "X3.14    ");
    zeile = "X";
    string_plus_double(zeile, 0.001, 6, 8, 0.01, 2);
    EXPECT_EQ(zeile, "X        ");
    zeile = "X";
    // 0 decimals does not mean a whole number here: 2.0 fills its width of 4 as 2.00.
    string_plus_double(zeile, 2.0, 4, 4, 0.0, 0);
    EXPECT_EQ(zeile, "X2.00");
}

TEST_F(Zahlformat, KleineFormatierer)
{
    // The second argument picks the wording: 1 a letter, 2 English words, 3 German words, 0 a
    // digit.
    EXPECT_EQ(bool_zu_string(true, 1), "t");
    EXPECT_EQ(bool_zu_string(false, 2), "false");
    EXPECT_EQ(bool_zu_string(true, 3), "ja");
    EXPECT_EQ(bool_zu_string(false, 3), "nein");
    EXPECT_EQ(bool_zu_string(true, 0), "1");
    EXPECT_EQ(ebool_zu_string(99999999, 3), "");
    EXPECT_EQ(ebool_zu_string(1, 3), "ja");
    EXPECT_EQ(ebool_zu_string(5, 2), "false");

    EXPECT_EQ(itohex(11), 'B');
    EXPECT_EQ(itohex(0), '0');
    EXPECT_EQ(itohex(15), 'F');
    EXPECT_TRUE(warnungen().empty());
    EXPECT_EQ(itohex(16), '0');
    ASSERT_EQ(warnungen().size(), 1u);
    EXPECT_EQ(warnungen()[0], "Ungueltiger Eingabewert in itohex()");

    // Halves round away from zero: 2.5 to 3 and -2.5 to -3.
    EXPECT_EQ(runde_int(2.5), 3);
    EXPECT_EQ(runde_int(-2.5), -3);
    EXPECT_EQ(runde_int(2.49), 2);
    EXPECT_EQ(runde_int(0.0), 0);
    EXPECT_EQ(runde_int(99999999.0), 99999999);

    EXPECT_EQ(gib_nachkommastellen(2.5), 1);
    EXPECT_EQ(gib_nachkommastellen(0.125), 3);
    EXPECT_EQ(gib_nachkommastellen(3.0), 0);
    // 0.3 and 1.23 have no exact binary form, yet the short decimal count is found; 1/3 has no end
    // and stops at 12.
    EXPECT_EQ(gib_nachkommastellen(0.3), 1);
    EXPECT_EQ(gib_nachkommastellen(1.23), 2);
    EXPECT_EQ(gib_nachkommastellen(1.0 / 3.0), 12);
    EXPECT_EQ(gib_nachkommastellen(3e10 + 0.5), 1);
}

} // namespace
