#include "foundation/core/cfehler.h"
#include "foundation/core/cstring.h"
#include "foundation/core/zahlformat.h"
#include "tests/foundation/core/protokollfaenger.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

TEST(CStringArg, FuelltDenPlatzhalterMitDerKleinstenZiffer)
{
    struct Fall {
        const char* text;
        std::vector<const char*> args;
        const char* ergebnis;
    };
    const Fall faelle[] = {
        {"Wert %2 von %1", {"a", "b"}, "Wert b von a"},
        {"%1 und %1", {"x"}, "x und %1"},
        {"%12", {"x"}, "x2"},
        {"%3%0%3", {"a", "b"}, "ba%3"},
        {"%9 %5", {"%1", "y"}, "%9 y"},  // an inserted text is part of the next scan
        {"ende %", {}, "ende %"},
    };
    for (const Fall& f : faelle) {
        CString s(f.text);
        for (const char* a : f.args)
            s.arg(CString(a));
        EXPECT_EQ(s.als_std_string(), f.ergebnis) << f.text;
    }
}

TEST(CStringArg, OhnePlatzhalterWarnungUndTextBleibt)
{
    CProtokollPaar log;
    for (const char* text : {"100%", "kein Platzhalter", ""}) {
        CString s(text);
        s.arg(CString("z"));
        EXPECT_EQ(s.als_std_string(), text);
    }
    ASSERT_EQ(log.text.fzeilen.size(), 3u);
    EXPECT_EQ(log.text.fzeilen[0].first, "Argument kann nicht zugeordnet werden");
    EXPECT_EQ(log.text.fzeilen[0].second, 1);
}

TEST(CStringArg, ZahlenUeberItoa)
{
    EXPECT_EQ(CString("[%1|%2]").arg(5, 3).arg(-12).als_std_string(), "[  5|-12]");
    EXPECT_EQ(CString("%1").arg(99999999).als_std_string(), "-");
    EXPECT_EQ(CString("%1").arg(4000000000u).als_std_string(), "4000000000");
    EXPECT_EQ(CString("%1").arg(static_cast<size_t>(7), 2).als_std_string(), " 7");
    EXPECT_EQ(CString("%1").arg(-5000000000LL).als_std_string(), "-5000000000");
    EXPECT_EQ(CString("%1").arg(static_cast<int64_t>(-3)).als_std_string(), "-3");
    EXPECT_EQ(CString("x%2").arg(1.5, 0, 2, 2).als_std_string(), "x" + itoa(1.5, 0, 2, 2));
}

TEST(CStringArg, JaNeinUndNichtGesetzt)
{
    EXPECT_EQ(CString("<%1>").arg(E_JA).als_std_string(), "<Ja>");
    EXPECT_EQ(CString("<%1>").arg(E_NEIN).als_std_string(), "<Nein>");
    EXPECT_EQ(CString("<%1>").arg(E_NICHT_GESETZT).als_std_string(), "<>");
}

class CStringArgFehler : public orvesta::test::ImTempVerzeichnis {};

TEST_F(CStringArgFehler, ZeichenIstEinProgrammierfehler)
{
    CString s("%1");
    try {
        s.arg('c');
        FAIL() << "no error raised";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_PROGRAMMIERFEHLER);
        EXPECT_EQ(f.gib_methode(), "arg()");
        EXPECT_EQ(f.gib_text(), "Funktion wurde für 'char' noch nicht implementiert");
    }
    EXPECT_EQ(s.als_std_string(), "%1");
}

TEST(CString, TeilstueckeUndBereichsfehler)
{
    const CString s("abcdef");
    EXPECT_EQ(s.teilstring(2, 0).als_std_string(), "cdef");
    EXPECT_EQ(s.teilstring(1, 2).als_std_string(), "bc");
    EXPECT_EQ(s.teilstring(4, 10).als_std_string(), "ef");
    EXPECT_EQ(s.teilstring_bis(3, 2).als_std_string(), "cd");
    EXPECT_EQ(s.teilstring_bis(3, 0).als_std_string(), "abcd");
    EXPECT_EQ(s.teilstring_bis(5, 6).als_std_string(), "abcdef");
    EXPECT_THROW(s.teilstring(7, 1), std::out_of_range);
    EXPECT_THROW(s.teilstring(-1, 1), std::out_of_range);
    EXPECT_THROW(s.teilstring_bis(2, 4), std::out_of_range);
    EXPECT_THROW(s.teilstring_bis(6, 1), std::out_of_range);
    EXPECT_EQ(s[5], 'f');
    EXPECT_THROW(s[6], std::out_of_range);
    EXPECT_THROW(s[-1], std::out_of_range);
}

TEST(CString, Blanks)
{
    EXPECT_EQ(CString("ab  ").ohne_blanks_rechts().als_std_string(), "ab");
    EXPECT_EQ(CString("   ").ohne_blanks_rechts().als_std_string(), "");
    EXPECT_EQ(CString("  a b").ohne_blanks_links().als_std_string(), "a b");
    EXPECT_EQ(CString("   ").ohne_blanks_links().als_std_string(), "");
    EXPECT_EQ(CString("  a   b ").einfache_blanks().als_std_string(), " a b ");
    EXPECT_EQ(CString("   ").einfache_blanks().als_std_string(), " ");
    EXPECT_EQ(CString("").einfache_blanks().als_std_string(), "");
    EXPECT_EQ(CString("a\tb ").ohne_blanks_rechts().als_std_string(), "a\tb");
}

TEST(CString, WertOperationenUndStroeme)
{
    CString a("ab");
    a += CString("c");
    EXPECT_TRUE(a == "abc");
    EXPECT_FALSE(a == static_cast<const char*>(nullptr));
    EXPECT_TRUE(CString("abc") < CString("abd"));
    EXPECT_EQ((a + CString("d")).laenge(), 4);
    a = 'x';
    EXPECT_EQ(a.als_std_string(), "x");
    EXPECT_EQ(CString(static_cast<const char*>(nullptr)).laenge(), 0);

    std::istringstream ein("erste Zeile\nzweite\n");
    CString z;
    ein >> z;
    EXPECT_EQ(z.als_std_string(), "erste Zeile");
    std::ostringstream aus;
    aus << z;
    EXPECT_EQ(aus.str(), "erste Zeile");
    EXPECT_TRUE(z.ist_typ(CString::klassen_id()));
    EXPECT_TRUE(z.ist_typ(CBasis::klassen_id()));
}

TEST(Texthilfen, Trimme)
{
    EXPECT_EQ(trimme("  12  ", true, true, ' '), "12");
    EXPECT_EQ(trimme("  12", false, false, '0'), "0012");
    EXPECT_EQ(trimme("   ", true, true, ' '), "");
    EXPECT_EQ(trimme("12 \r", false, true, ' '), "12");
    EXPECT_EQ(trimme("  12 ", false, false, ' '), "  12 ");
    EXPECT_EQ(trimme("\t12\t", true, true, ' '), "\t12\t");
    EXPECT_EQ(trimme("   ", false, false, '0'), "");
    EXPECT_EQ(trimme("", true, true, '0'), "");
}

TEST(Texthilfen, GrossKleinUndAnfang)
{
    EXPECT_EQ(in_grossbuchstaben("aBc1"), "ABC1");
    EXPECT_EQ(in_kleinbuchstaben("aBc1"), "abc1");
    EXPECT_EQ(vergleiche_ohne_gross_klein("Ja", "jA"), 0);
    EXPECT_NE(vergleiche_ohne_gross_klein("ja", "jaa"), 0);
    EXPECT_NE(vergleiche_ohne_gross_klein("ja", "je"), 0);
    EXPECT_TRUE(beginnt_mit(std::string("/Allg"), std::string("/Allgemein")));
    EXPECT_FALSE(beginnt_mit(std::string("/Allgemein"), std::string("/Allg")));
    EXPECT_TRUE(beginnt_mit("/Allgemein", "/Allg"));
    EXPECT_FALSE(beginnt_mit("/Al", "/Allg"));
    EXPECT_FALSE(beginnt_mit(nullptr, "a"));
    EXPECT_FALSE(beginnt_mit("a", nullptr));
}

TEST(Texthilfen, Ersetzen)
{
    EXPECT_EQ(ersetze_alle("a.b.c", ".", ".."), "a..b..c");
    EXPECT_EQ(ersetze_alle("aaa", "a", "ba"), "bababa");
    EXPECT_EQ(ersetze_alle("abc", "", "x"), "abc");
    EXPECT_EQ(ersetze_umlaute("Größe"), "Groesse");
    EXPECT_EQ(ersetze_umlaute("ÄÖÜäöüß"), "AeOeUeaeoeuess");
    EXPECT_EQ(ersetze_umlaute(""), "");
    EXPECT_EQ(ersetze_zeilenumbrueche("a\r\nb\nc", "<1>", "<2>", "<3>", "<4>"), "a<3>b<2>c");
    EXPECT_EQ(ersetze_zeilenumbrueche("\n\r\r\r\n", "<1>", "<2>", "<3>", "<4>"), "<4><1><3>");
    EXPECT_EQ(ersetze_zeilenumbrueche("x\r", "\n", "", "", ""), "x\n");
}

TEST(Texthilfen, NormiereZeichen)
{
    EXPECT_EQ(normiere_zeichen("ab-c;ä", false), "AB-C_ ");
    EXPECT_EQ(normiere_zeichen("a<b>/\"\\?", false), "A_B_____");
    EXPECT_EQ(normiere_zeichen("x  \r", true), "X");
    EXPECT_EQ(normiere_zeichen(" \r ", true), "");
    EXPECT_EQ(normiere_zeichen("a\tb ", false), "A B ");
}

TEST(Texthilfen, Sonderzeichen)
{
    EXPECT_EQ(maskiere_sonderzeichen("it's a/b  ", 0), "it\\'s a\\/b");
    EXPECT_EQ(maskiere_sonderzeichen("a;b`c\"d\\e´f", 99999999), "a\\;b\\`c\\\"d\\\\e\\´f");
    EXPECT_EQ(maskiere_sonderzeichen("abcdef", 3), "abc");
    EXPECT_EQ(maskiere_sonderzeichen("äöüx", 3), "äöü");
    EXPECT_EQ(maskiere_sonderzeichen("  \r", 0), "");

    std::string gefunden;
    EXPECT_FALSE(sammle_sonderzeichen("a/b;c´", gefunden));
    EXPECT_EQ(gefunden, "/;´");
    std::string keins;
    EXPECT_TRUE(sammle_sonderzeichen("abc äöü", keins));
}

TEST(Texthilfen, HaengeAnZaehltZeichen)
{
    std::string z = "|";
    haenge_an(z, std::string("abc"), 2);
    haenge_an(z, std::string("a"), 3);
    haenge_an(z, 'q', 2);
    haenge_an(z, std::string("äb"), 3);
    haenge_an(z, std::string("äöü"), 2);
    haenge_an(z, std::string("x"), 0);
    EXPECT_EQ(z, "|aba  q äb äö");
}
