/*
 * Tests the helpers for reading, writing and measuring text lines. lese_naechste_zeile delivers
 * the next line that is not blank and, unless told otherwise, cuts comments and turns "\!" into a
 * plain mark. conv and the zeichen functions count characters instead of bytes, which matters for
 * umlauts.
 */
#include "foundation/core/cfehler.h"
#include "foundation/core/io/zeichen.h"
#include "foundation/core/io/zeilen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// One line with CR LF, two blank ones, a pure comment, a trailing comment, and a last line with an
// escaped mark before a real one and no line end.
const char* const sechs_zeilen = "abc\r\n\n   \n! Notiz\nx !mehr\na\\!b!c";

std::vector<std::string> alle(std::istream& ein, bool kommentare, int& zaehler)
{
    std::vector<std::string> zeilen;
    std::string z;
    while (lese_naechste_zeile(ein, z, zaehler, kommentare)) zeilen.push_back(z);
    return zeilen;
}

}  // namespace

TEST(LeseNaechsteZeile, KommentareUndLeerzeilen)
{
    std::istringstream ein(sechs_zeilen);
    int zaehler = 0;
    std::string z;
    ASSERT_TRUE(lese_naechste_zeile(ein, z, zaehler, true));
    EXPECT_EQ(z, "abc");
    ASSERT_TRUE(lese_naechste_zeile(ein, z, zaehler, true));
    EXPECT_EQ(z, "x ");
    ASSERT_TRUE(lese_naechste_zeile(ein, z, zaehler, true));
    EXPECT_EQ(z, "a!b");
    // Skipped lines are counted too: three results, but six lines read.
    EXPECT_EQ(zaehler, 6);
    EXPECT_FALSE(lese_naechste_zeile(ein, z, zaehler, true));
    // At the end of the input the string keeps the last line.
    EXPECT_EQ(z, "a!b");
}

TEST(LeseNaechsteZeile, OhneKommentare)
{
    std::istringstream ein(sechs_zeilen);
    int zaehler = 0;
    const std::vector<std::string> zeilen = alle(ein, false, zaehler);
    // With comments switched off the backslash stays as well; blank lines are still skipped.
    const std::vector<std::string> erwartet{"abc", "! Notiz", "x !mehr", "a\\!b!c"};
    EXPECT_EQ(zeilen, erwartet);
}

TEST(LeseNaechsteZeile, MehrereMaskierteAusrufezeichen)
{
    std::istringstream ein("\\!\\!x\\!!rest\n");
    std::string z;
    ASSERT_TRUE(lese_naechste_zeile(ein, z));
    EXPECT_EQ(z, "!!x!");
}

TEST(LeseNaechsteZeile, LetzteZeileOhneZeilenende)
{
    std::istringstream ein("eins\nzwei");
    std::string z;
    ASSERT_TRUE(lese_naechste_zeile(ein, z));
    ASSERT_TRUE(lese_naechste_zeile(ein, z));
    EXPECT_EQ(z, "zwei");
    EXPECT_FALSE(lese_naechste_zeile(ein, z));
}

TEST(IstLeerzeile, Faelle)
{
    struct Fall { const char* text; bool leer; };
    // Blank means spaces only, with at most one carriage return as the very last character; a tab
    // is content.
    const Fall faelle[] = {{"", true},     {"   ", true}, {"  \r", true}, {"\r", true},
                           {"\t", false},  {"a\r", false}, {" \r\r", false}, {"\r ", false}};
    for (const Fall& f : faelle) EXPECT_EQ(ist_leerzeile(f.text), f.leer) << '"' << f.text << '"';
}

TEST(SchreibeZeile, HaengtZeilenendeAn)
{
    std::ostringstream aus;
    schreibe_zeile(aus, "ab");
    schreibe_zeile(aus, "");
    EXPECT_EQ(aus.str(), "ab\n\n");
}

TEST(Conv, FuelltAufBreite)
{
    EXPECT_EQ(conv("ab", 4), "ab  ");
    EXPECT_EQ(conv("ab", 2), "ab");
    EXPECT_EQ(conv("", 3), "   ");
    // Widths count characters.
    EXPECT_EQ(conv("äb", 3), "äb ");
    // Four bytes in UTF-8 but two characters, so the width is already filled.
    EXPECT_EQ(conv("äö", 2), "äö");
}

TEST(Conv, ZuLangerTextIstProgrammierfehler)
{
    try {
        // Text that is too wide is not shortened: two characters for width 1 throw.
        conv("ab", 1);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_PROGRAMMIERFEHLER);
        EXPECT_EQ(f.gib_methode(), "conv");
        EXPECT_EQ(f.gib_text(), "zu langer String übergeben");
        EXPECT_EQ(gib_klassenname(f.gib_klasse()), "CIOZeile");
    }
}

TEST(Zeichen, ZaehltZeichenStattBytes)
{
    EXPECT_EQ(zeichen_anzahl(""), 0u);
    EXPECT_EQ(zeichen_anzahl("aäb€"), 4u);
    EXPECT_EQ(zeichen_anzahl("\xE4x"), 2u);  // a lone Latin-1 byte is one character
    // The numbers are a start and a count in characters; without a count the rest follows, and a
    // start at the end gives an empty text.
    EXPECT_EQ(zeichen_teil("aäb€c", 1, 3), "äb€");
    EXPECT_EQ(zeichen_teil("aäb", 2), "b");
    EXPECT_EQ(zeichen_teil("aäb", 3), "");
    // Byte offsets of the characters plus the total length: "ä" takes bytes 1 and 2, so "b" starts
    // at 3 and the text ends at 4.
    const std::vector<std::size_t> pos{0, 1, 3, 4};
    EXPECT_EQ(zeichen_positionen("aäb"), pos);
}
