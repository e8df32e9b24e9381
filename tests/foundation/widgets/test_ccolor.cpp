/*
 * Checks a colour setting that holds both a text such as "#FF8000" and the QColor derived from it,
 * along with its copies, its palette and the fixed program colours. The tests work on one shared
 * variable, whose value carries over from test to test, so those that depend on the current value
 * set it first. Setting a text updates the colour only if the form is right, so text and colour
 * can drift apart; ist_farbtext_gleich() tells whether they agree.
 */
#include "foundation/widgets/ccolor.h"

#include "tests/foundation/widgets/logsammler.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Keys are registered for the whole program: one variable per key.
CColor& testfarbe()
{
    // Created at the first call and not deleted, so the registered variable exists until the
    // program ends.
    static CColor* farbe = new CColor("/Test/Eingabe/Farbe", 10, 20, 30, "Testfarbe");
    return *farbe;
}

class CColorTest : public orvesta::test::ImTempVerzeichnis {};

TEST_F(CColorTest, WertSetztFarbeUndText)
{
    CColor& farbe = testfarbe();
    farbe.setze_wert(farbe.gib_default_farbtext());
    // The declared 10, 20, 30 in hexadecimal: 0A, 14, 1E.
    EXPECT_EQ(farbe.gib_farbtext(), "#0A141E");
    farbe.setze_wert(CQString("#ff8000"));
    std::string text;
    // The text is kept in upper case, whatever case was passed in.
    EXPECT_EQ(farbe.gib_wert_str(text), "#FF8000");
    EXPECT_EQ(farbe.gib_qcolor(), QColor(255, 128, 0));
    EXPECT_EQ(farbe.gib_farbtext(), "#FF8000");
    EXPECT_EQ(farbe.gib_wert_std(), "#FF8000");
    EXPECT_TRUE(farbe.ist_farbtext_gleich());

    farbe.setze_wert(std::string("#00ff00"));
    EXPECT_EQ(farbe.gib_qcolor(), QColor(0, 255, 0));

    farbe.setze_farbe(0, 10, 255);
    EXPECT_EQ(farbe.gib_wert_str(text), "#000AFF");
    EXPECT_EQ(farbe.gib_qcolor(), QColor(0, 10, 255));
    // the declared colour stays
    EXPECT_EQ(farbe.gib_default_farbtext(), "#0A141E");
}

TEST_F(CColorTest, FalscheLaengeWirdProtokolliert)
{
    CColor& farbe = testfarbe();
    // Gives the variable a known colour that the wrong text below must leave alone. The collector
    // starts afterwards, so it records only that one attempt.
    farbe.setze_farbe(1, 2, 3);
    CLogSammler log("eingabe_farbe");
    farbe.setze_wert(CQString("red"));
    std::string text;
    // The text is taken over although the colour is not; the message quotes it as it was passed
    // in.
    EXPECT_EQ(farbe.gib_wert_str(text), "RED");
    EXPECT_EQ(farbe.gib_qcolor(), QColor(1, 2, 3));
    EXPECT_FALSE(farbe.ist_farbtext_gleich());
    ASSERT_EQ(log.zeilen().size(), 1u);
    // 300 is ERROR in log4cpp.
    EXPECT_EQ(log.zeilen()[0].first, 300);
    EXPECT_EQ(log.zeilen()[0].second,
              "CVariableSteuerFarbe: Farbangabe (red) enthaelt keine 7 Zeichen (Form: #rrggbb "
              "muss eingehalten werden)");
}

TEST_F(CColorTest, UngueltigeZifferZaehltNull)
{
    CColor& farbe = testfarbe();
    farbe.setze_wert(CQString("#GG1020"));
    // The unreadable pair GG counts as 0 and the other pairs are still used: 0x10 is 16 and 0x20
    // is 32.
    EXPECT_EQ(farbe.gib_qcolor(), QColor(0, 16, 32));
}

TEST_F(CColorTest, KopieHatWertUndQuelle)
{
    CColor& farbe = testfarbe();
    farbe.setze_farbe(9, 8, 7);
    // a key of its own for every copy; the copy stays registered, so it is
    // kept for the rest of the program
    static int nummer = 0;
    // The counter keeps the key unique even if the test is repeated within one run.
    const std::string schluessel = "/Test/Eingabe/FarbeKopie" + std::to_string(++nummer);
    CVariableSteuerFarbe* kopie = farbe.kopie(schluessel, "#112233", "Kopie");
    EXPECT_EQ(kopie->gib_qcolor(), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(kopie->gib_schluessel(), schluessel);
    EXPECT_EQ(kopie->gib_vorlage(), &farbe);
    std::string vorgabe;
    // "#112233" is the copy's value and not its default, which stays black.
    EXPECT_EQ(kopie->gib_defaultwert_str(vorgabe), "#000000");
}

TEST(CColor, PaletteUndProgrammfarben)
{
    const QPalette palette = testfarbe().gib_palette();
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    // The palette uses the declared colour 10, 20, 30, not the value that an earlier test left in
    // the variable.
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Window), QColor(10, 20, 30));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Base), QColor(10, 20, 30));

    EXPECT_EQ(gib_sv_farbe_nichtvdn().gib_default_farbtext(), "#BBEEEF");
    EXPECT_EQ(gib_sv_farbe_nichtvdn().gib_schluessel(), "/Privat/Farbe_nichtVDN");
    const char* erwartet[] = {"#FFFFFF", "#FFFFE0", "#E4EEFF", "#FFD3D3",
                              "#CCFFCC", "#BBDD00", "#E0E0E0"};
    for (int code = 0; code < 7; ++code) {
        ASSERT_NE(gib_tabellenfarbe(code), nullptr);
        EXPECT_EQ(gib_tabellenfarbe(code)->gib_default_farbtext(), erwartet[code]) << code;
    }
    // Codes outside 0 to 6 give a null pointer, so callers have to check before use.
    EXPECT_EQ(gib_tabellenfarbe(-1), nullptr);
    EXPECT_EQ(gib_tabellenfarbe(7), nullptr);
    EXPECT_EQ(farbtext(255, 0, 1), "#FF0001");
}

}  // namespace
