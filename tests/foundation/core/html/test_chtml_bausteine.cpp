/*
 * Pins down the exact HTML text that the static building functions of CHtml return: table rows,
 * tables, title bars, entry rows, font blocks, colours and escaped text. The comparisons include
 * line breaks, blanks and attribute order, so a change in the output's layout fails here even if a
 * browser would show the same. Error cases go through fehler_von, which hands the thrown CFehler
 * back for inspection. Most calls depend on their arguments alone; the error colour is
 * program-wide and is put back after its test.
 */
#include "foundation/core/cfehler.h"
#include "foundation/core/html/chtml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Zeilen = std::vector<std::string>;

// Runs f and returns the CFehler it throws, so that type and text can be checked. Without an
// exception it records a test failure and returns an E_INFO error, so the caller's checks can
// still run. Exceptions of other types pass through.
template <class F>
CFehler fehler_von(F f)
{
    try {
        f();
    } catch (const CFehler& fehler) {
        return fehler;
    }
    ADD_FAILURE() << "kein CFehler";
    return CFehler(E_INFO, "");
}

}  // namespace

TEST(CHtmlBausteine, Tabellenzeilen)
{
    // An empty cell becomes &nbsp;. A cell of blanks gets &nbsp; in front and keeps its two
    // blanks.
    EXPECT_EQ(CHtml::tabellenzeile({"a", "", "  "}),
              "<tr>\n<td nowrap class=\"f1\">a</td>\n<td nowrap class=\"f1\">&nbsp;</td>\n"
              "<td nowrap class=\"f1\">&nbsp;  </td>\n</tr>\n");
    // No cells at all still give a row with one cell, here without &nbsp;.
    EXPECT_EQ(CHtml::tabellenzeile({}), "<tr>\n<td nowrap class=\"f1\"></td>\n</tr>\n");
    EXPECT_EQ(CHtml::leere_tabellenzeile(1), "<tr>\n<td nowrap class=\"f0\">&nbsp;</td>\n</tr>\n");
    EXPECT_EQ(CHtml::leere_tabellenzeile(2),
              "<tr>\n<td nowrap class=\"f0\">&nbsp;</td>\n<td nowrap class=\"f0\">&nbsp;</td>\n</tr>\n");
}

TEST(CHtmlBausteine, Tabellen)
{
    const Zeilen titel{"A", "B"};
    const Zeilen zeilen{"<tr>x</tr>\n", "<tr>y</tr>\n"};
    // The list form and the string form differ in markup as well: title cells with a class here, a
    // row with a background colour below. Finished rows are passed through unchanged in both.
    EXPECT_EQ(CHtml::tabelle_zeilen(titel, zeilen),
              (Zeilen{"    <table>\n", "<tr>\n", "<td class=\"titel\">A</td>\n",
                      "<td class=\"titel\">B</td>\n", "</tr>\n", "<tr>x</tr>\n", "<tr>y</tr>\n",
                      "    </table>\n"}));
    EXPECT_EQ(CHtml::tabelle(titel, zeilen),
              "<table>\n<tr bgcolor=#f0f0f0>\n<td>A</td>\n<td>B</td>\n</tr>\n<tr>x</tr>\n<tr>y</tr>\n</table>\n");
}

TEST(CHtmlBausteine, Titelzeilen)
{
    EXPECT_EQ(CHtml::titelzeile("T"),
              "<table width=\"100%\"><tr bgcolor=\"#21399c\"><td><font color=\"#ffffff\"><b>T</b></font></td></tr></table>");
    // Leaving the colours out and passing them empty are different cases with different background
    // colours.
    EXPECT_EQ(CHtml::titelzeile("T", "", ""),
              "<table width=\"100%\"><tr bgcolor=\"#99B8C5\"><td><font color=\"#ffffff\"><b>T</b></font></td></tr></table>");
    EXPECT_EQ(CHtml::titelzeile("T", "#000000", "red"),
              "<table width=\"100%\"><tr bgcolor=\"#000000\"><td><font color=\"red\"><b>T</b></font></td></tr></table>");
}

TEST(CHtmlBausteine, Eintragszeile)
{
    EXPECT_EQ(CHtml::eintragszeile("Länge", "12", ""), "<tr><td><b>L&auml;nge</b></td><td>12</td></tr>");
    // The label is escaped. An empty value becomes &nbsp;, and the unit still follows after a
    // blank.
    EXPECT_EQ(CHtml::eintragszeile("a<b", "", "km"), "<tr><td><b>a&lt;b</b></td><td>&nbsp; km</td></tr>");
}

TEST(CHtmlBausteine, Textzeilen)
{
    const Zeilen zeilen{"eins", "zwei", "drei"};
    // Font 2 names no typeface; with size 0 and no colour there is nothing to set, so the lines
    // come back without a font tag.
    EXPECT_EQ(CHtml::htmltextzeilen(zeilen, 2, 0, ""), zeilen);
    const Zeilen r = CHtml::htmltextzeilen(zeilen, 1, 10, "red");
    // The opening tag joins the first line and the closing tag the last, so the number of lines
    // stays the same.
    EXPECT_EQ(r[0], "<font face=\"Lucida Console\" style=\"font-size:10pt;color:red\">eins");
    EXPECT_EQ(r[1], "zwei");
    EXPECT_EQ(r[2], "drei</font>\n<br>\n");
    EXPECT_EQ(CHtml::htmltextzeile("x", 0, 0, ""),
              "<font face=\"MS SansSerif, Helvetica\" >x</font>\n<br>\n");
    EXPECT_EQ(CHtml::htmltextzeile("x", 2, 8, ""), "<font style=\"font-size:8pt\">x</font>\n<br>\n");
    EXPECT_EQ(CHtml::htmltextzeile("x", 2, 0, "#fff"), "<font style=\"color:#fff\">x</font>\n<br>\n");

    const CFehler leer = fehler_von([] { CHtml::htmltextzeilen({}, 0, 0, ""); });
    EXPECT_EQ(leer.gib_typ(), E_PROGRAMMIERFEHLER);
    EXPECT_EQ(leer.gib_text(), "Vektor muss mindestens eine Zeile enthalten");
    // The font numbers used above are 0, 1 and 2; 3 is refused.
    EXPECT_EQ(fehler_von([] { CHtml::htmltextzeile("x", 3, 0, ""); }).gib_text(), "Unzulaessige Schriftart");
}

TEST(CHtmlBausteine, Farben)
{
    EXPECT_EQ(CHtml::farbe_html(255, 0, 128), "#FF0080");
    // Values out of range become 0 and are not cut to the nearest limit: 300 gives 00, not FF, and
    // -1 gives 00; 16 gives 10.
    EXPECT_EQ(CHtml::farbe_html(300, -1, 16), "#000010");
    EXPECT_EQ(CHtml::farbe_html(static_cast<unsigned char>(1), static_cast<unsigned char>(171),
                                static_cast<unsigned char>(255)),
              "#01ABFF");

    // Text that is no # colour is not an error: all three parts come back as 99999999, outside 0
    // to 255.
    for (const char* kein : {"", "rot"}) {
        const CFarbwert f = CHtml::farbe(kein);
        EXPECT_EQ(f.rot, 99999999);
        EXPECT_EQ(f.gruen, 99999999);
        EXPECT_EQ(f.blau, 99999999);
    }
    const CFarbwert f = CHtml::farbe("#ff0080");
    EXPECT_EQ(f.rot, 255);
    EXPECT_EQ(f.gruen, 0);
    EXPECT_EQ(f.blau, 128);
    // The # and five digits make six characters; one that starts with # but has the wrong length
    // throws.
    const CFehler e = fehler_von([] { CHtml::farbe("#12345"); });
    EXPECT_EQ(e.gib_typ(), E_FATALER_FEHLER);
    EXPECT_EQ(e.gib_text(), "HTML-Farbe (#12345) muss aus 7 Zeichen bestehen");
}

TEST(CHtmlBausteine, WandleInHtml)
{
    EXPECT_EQ(CHtml::wandle_in_html("", true), "&nbsp;");
    EXPECT_EQ(CHtml::wandle_in_html("  ", true), "  ");
    EXPECT_EQ(CHtml::wandle_in_html("a<b & \"c\"", true), "a&lt;b &amp; &quot;c&quot;");
    // Both a real line break and the two characters backslash and n turn into a break tag.
    EXPECT_EQ(CHtml::wandle_in_html("a\nb\\nc", true), "a<br />b<br />c");
    // An entity already in the text is escaped again, so text must not go through this function
    // twice.
    EXPECT_EQ(CHtml::wandle_in_html("&lt;", true), "&amp;lt;");
    // The second argument decides about umlauts: false turns them into entities, true leaves them.
    // The é stays as it is.
    EXPECT_EQ(CHtml::wandle_in_html("äÄöÖüÜß é", false), "&auml;&Auml;&ouml;&Ouml;&uuml;&Uuml;&szlig; é");
    EXPECT_EQ(CHtml::wandle_in_html("ä", true), "ä");
}

TEST(CHtmlBausteine, Meldefarben)
{
    // The error colour applies to the whole program, so the old one is kept and put back for later
    // tests.
    const std::string alt = CHtml::gib_fehlerfarbe();
    CHtml::setze_fehlerfarbe("#123456");
    EXPECT_EQ(CHtml::gib_fehlerfarbe(), "#123456");
    EXPECT_NE(CHtml::text_fehlerfarbe("x").find("#123456"), std::string::npos);
    CHtml::setze_fehlerfarbe(alt);
    EXPECT_EQ(CHtml::zeile_warnfarbe("w"), ::zeile_warnfarbe("w"));
}
