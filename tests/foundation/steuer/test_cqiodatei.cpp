/*
 * Exercises CQIODatei against real files in a temporary directory: reading lines, detecting the
 * encoding, reading single bytes, opening and closing, and writing. The reading tests put exact
 * bytes on disk with schreibe_datei, open the file and compare the lines and the line counter. The
 * writing tests go the other way, letting the object close before they compare the raw bytes. What
 * is written depends on the global language, so the fixture resets that after each test.
 */
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/sprachcode.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QTextStream>

#include <string>
#include <vector>

using orvesta::test::lese_datei;
using orvesta::test::schreibe_datei;

namespace {

class CQIODateiTest : public orvesta::test::ImTempVerzeichnis {
protected:
    // The language outlives a test. Resetting it here also covers a failed ASSERT inside a loop
    // over languages, which would otherwise leave French set and change the bytes that later tests
    // write.
    void TearDown() override { setze_sprache(CQString("de")); }

    CQString pfad(const char* name) const { return CQString(fverz.pfad(name)); }

    // All lines lese_zeile returns, and the counter afterwards.
    std::vector<QString> lies_alle(const char* name, bool kommentare, int* zaehler = nullptr)
    {
        // A fresh object starts at the beginning of the file, whatever another open CQIODatei has
        // already read from it.
        CQIODatei d(pfad(name));
        // EXPECT instead of ASSERT, because ASSERT needs a function returning void. If opening
        // fails, lese_zeile returns false at once and the caller gets an empty vector.
        EXPECT_TRUE(d.oeffne(true, false, true, false, false));
        std::vector<QString> zeilen;
        CQString zeile;
        int z = 0;
        while (d.lese_zeile(zeile, z, kommentare)) zeilen.push_back(zeile);
        if (zaehler != nullptr) *zaehler = z;
        return zeilen;
    }
};

}  // namespace

TEST_F(CQIODateiTest, LeseZeileMitUndOhneKommentare)
{
    // Five physical lines, two of them delivered when comments are cut. The comment line and the
    // two blank ones are skipped but still counted, so the counter ends at 5. Cutting at '!' keeps
    // the blank before it, hence "a ".
    schreibe_datei(fverz.pfad("k.inf"), "! Kopf\n\n   \na ! Kommentar\nb\n");
    CQIODatei d(pfad("k.inf"));
    ASSERT_TRUE(d.oeffne(true, false, true, false, false));
    CQString zeile;
    int zaehler = 0;
    ASSERT_TRUE(d.lese_zeile(zeile, zaehler, true));
    EXPECT_EQ(zeile, QString("a "));
    ASSERT_TRUE(d.lese_zeile(zeile, zaehler, true));
    EXPECT_EQ(zeile, QString("b"));
    EXPECT_EQ(zaehler, 5);
    EXPECT_FALSE(d.lese_zeile(zeile, zaehler, true));

    // Without comment handling the '!' text stays, but blank lines are still skipped.
    EXPECT_EQ(lies_alle("k.inf", false),
              (std::vector<QString>{"! Kopf", "a ! Kommentar", "b"}));
}

TEST_F(CQIODateiTest, ZuLangeZeilenWerdenUebergangen)
{
    // Lines of 4 and 5 characters pass, 6, 10 (two whole pieces) and 12 not;
    // the tail of a long line is never a line of its own.
    schreibe_datei(fverz.pfad("l.inf"), "abcd\nabcde\nabcdef\n0123456789\n\nx;yz!a;bcdef\r\nende\nfedcba");
    CQIODatei d(pfad("l.inf"));
    ASSERT_TRUE(d.oeffne(true, false, true, false, false));
    std::vector<QString> zeilen;
    CQString zeile;
    int zaehler = 0;
    int zu_lang = 0;
    while (d.lese_zeile(zeile, zaehler, true, 5, zu_lang)) zeilen.push_back(zeile);
    // The limit applies to the raw line, before a comment is cut: "x;yz!a;bcdef" would shrink to
    // the 4 characters "x;yz", yet its 12 characters make it too long.
    EXPECT_EQ(zeilen, (std::vector<QString>{"abcd", "abcde", "ende"}));
    EXPECT_EQ(zu_lang, 4);
    EXPECT_EQ(zaehler, 8);
}

TEST_F(CQIODateiTest, KommentarNurAnPositionNull)
{
    schreibe_datei(fverz.pfad("k.inf"), "  ! nur Blanks davor\n  x! Rest\r\n!\n");
    int zaehler = 0;
    EXPECT_EQ(lies_alle("k.inf", true, &zaehler), (std::vector<QString>{"  x"}));
    EXPECT_EQ(zaehler, 3);
}

TEST_F(CQIODateiTest, LeseKodierung)
{
    struct Fall { const char* name; std::string inhalt; QString erwartet; };
    // The first case is not valid UTF-8 and is read as Windows-1252, where 0x80 is the euro sign.
    // The literals are split after \xDF because a hex escape would otherwise swallow the following
    // 'e' as another digit.
    const Fall faelle[] = {
        {"w1252.inf", "Gr\xF6\xDF" "e \x80\n", QString::fromUtf8(u8"Größe €")},
        {"utf8.inf", u8"Größe €\n", QString::fromUtf8(u8"Größe €")},
        {"bom.inf", "\xEF\xBB\xBF" u8"Größe €\n", QString::fromUtf8(u8"Größe €")},
        // Valid UTF-8 beyond the first 2048 bytes decides as well.
        {"spaet.inf", std::string(3000, 'x') + "\n\xE4\n", QString::fromUtf8(u8"ä")},
        // A lead byte cut by the end of the file is not UTF-8.
        {"ende.inf", "a\n\xE4", QString::fromUtf8(u8"ä")},
    };
    for (const Fall& f : faelle) {
        schreibe_datei(fverz.pfad(f.name), f.inhalt);
        const std::vector<QString> zeilen = lies_alle(f.name, false);
        // Must stop here on an empty result, since back() on an empty vector is undefined.
        ASSERT_FALSE(zeilen.empty()) << f.name;
        EXPECT_EQ(zeilen.back(), f.erwartet) << f.name;
    }
}

TEST_F(CQIODateiTest, BomUndUtf8Erkennung)
{
    schreibe_datei(fverz.pfad("bom.txt"), "\xEF\xBB\xBFx");
    schreibe_datei(fverz.pfad("kurz.txt"), "\xEF\xBB");
    // 0xE4 announces a three-byte sequence, but a blank follows where a continuation byte is
    // required, so the text cannot be UTF-8.
    schreibe_datei(fverz.pfad("latin.txt"), std::string(10, 'a') + "\xE4 b");
    // 0xC3 cut by the end of the 2048-byte window counts as valid.
    schreibe_datei(fverz.pfad("fenster.txt"), std::string(2047, 'a') + "\xC3\xA4");

    CQIODatei bom(pfad("bom.txt"));
    ASSERT_TRUE(bom.oeffne(true, false, false, false, false));
    EXPECT_TRUE(bom.hat_utf8_bom());
    EXPECT_TRUE(bom.ist_utf8_text());
    EXPECT_EQ(bom.lese_zeichen(), 0xEF);  // nothing consumed by the peeks
    CQIODatei kurz(pfad("kurz.txt"));
    ASSERT_TRUE(kurz.oeffne(true, false, false, false, false));
    // Two of the three BOM bytes are not enough.
    EXPECT_FALSE(kurz.hat_utf8_bom());
    CQIODatei latin(pfad("latin.txt"));
    ASSERT_TRUE(latin.oeffne(true, false, false, false, false));
    EXPECT_FALSE(latin.ist_utf8_text());
    CQIODatei fenster(pfad("fenster.txt"));
    ASSERT_TRUE(fenster.oeffne(true, false, false, false, false));
    // 0xC3 has index 2047, the last byte inside the window, and 0xA4 lies outside. In
    // LeseKodierung a lead byte at the real end of the file counts against UTF-8 instead.
    EXPECT_TRUE(fenster.ist_utf8_text());
}

TEST_F(CQIODateiTest, LeseZeichenOhneVorzeichen)
{
    schreibe_datei(fverz.pfad("b.bin"), "\xE4" "A");
    CQIODatei d(pfad("b.bin"));
    EXPECT_EQ(d.lese_zeichen(), -1);  // closed
    ASSERT_TRUE(d.oeffne(true, false, false, false, false));
    // 0xE4 must arrive as 228. As a signed char it would be -28, and a byte 0xFF would look like
    // the -1 that marks the end or a closed file.
    EXPECT_EQ(d.lese_zeichen(), 228);
    EXPECT_EQ(d.lese_zeichen(), 65);
    EXPECT_EQ(d.lese_zeichen(), -1);
}

TEST_F(CQIODateiTest, OeffnenUndSchliessen)
{
    CQIODatei d(pfad("neu.txt"));
    // schliesse reports whether it closed something, so it returns false before opening and on the
    // second call, and calling it again does no harm.
    EXPECT_FALSE(d.schliesse());
    EXPECT_EQ(d.gib_stream(), nullptr);
    ASSERT_TRUE(d.oeffne(false, true, true, false, true));
    EXPECT_NE(d.gib_stream(), nullptr);
    EXPECT_TRUE(d.schliesse());
    EXPECT_FALSE(d.schliesse());
    EXPECT_EQ(d.gib_stream(), nullptr);

    CQIODatei fehlt(pfad("gibt/es/nicht.txt"));
    EXPECT_FALSE(fehlt.oeffne(true, false, true, false, false));
    CQString zeile;
    int zaehler = 0;
    EXPECT_FALSE(fehlt.lese_zeile(zeile, zaehler, true));
    // Writing to a file that failed to open has no result to check; the test passes by getting
    // past this call.
    fehlt.schreibe_zeile(CQString("nichts"));
}

TEST_F(CQIODateiTest, SchreibenNachSprache)
{
    const QString text = QString::fromUtf8(u8"Größe");
    struct Fall { const char* sprache; bool utf8; std::string erwartet; };
    // German and English give Windows-1252 without a BOM, French gives UTF-8 with a BOM even when
    // the flag is false, and a true flag forces UTF-8 for German as well.
    const Fall faelle[] = {
        {"de", false, "Gr\xF6\xDF" "e\n"},
        {"en", false, "Gr\xF6\xDF" "e\n"},
        {"fr", false, "\xEF\xBB\xBF" u8"Größe\n"},
        {"de", true, "\xEF\xBB\xBF" u8"Größe\n"},
    };
    for (const Fall& f : faelle) {
        setze_sprache(CQString(f.sprache));
        {
            CQIODatei d(pfad("aus.txt"));
            ASSERT_TRUE(d.oeffne(false, true, true, false, true));
            // Comes before the first line, because the BOM has to be the first bytes of the file.
            d.schreibe_utf8_bom(f.utf8);
            d.schreibe_zeile(CQString(text));
        }  // the destructor closes
        EXPECT_EQ(lese_datei(fverz.pfad("aus.txt")), f.erwartet) << f.sprache << f.utf8;
        // Reading detects either encoding, so the same text comes back whatever the language
        // wrote.
        EXPECT_EQ(lies_alle("aus.txt", false), (std::vector<QString>{text})) << f.sprache;
    }
}

TEST_F(CQIODateiTest, AnhaengenUndSetzeUtf8)
{
    {
        CQIODatei d(pfad("a.txt"));
        ASSERT_TRUE(d.oeffne(false, true, true, false, true));
        // Yields UTF-8 without a BOM, where German output would otherwise be Windows-1252.
        d.setze_utf8(false);
        d.schreibe_zeile(CQString(u8"ä"));
    }
    {
        CQIODatei d(pfad("a.txt"));
        // With the fourth flag set and the fifth cleared, the existing line stays and the new one
        // follows it.
        ASSERT_TRUE(d.oeffne(false, true, true, true, false));
        d.setze_utf8(false);
        d.schreibe_zeile(CQString("b"));
    }
    EXPECT_EQ(lese_datei(fverz.pfad("a.txt")), u8"ä\nb\n");
}
