/*
 * Tests the reading of translation files from single characters up to finished table entries.
 * get_line resolves escapes, lese_relevante_zeile skips blank and comment lines on top of that,
 * and the import joins msgid and msgstr lines into pairs. A bad escape ends in a thrown CFehler,
 * whereas unusable lines and a missing file are only logged. A lookup without an entry gives back
 * its own key, which is how the tests recognise that nothing was stored.
 */
#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/io/uebersetzungsdatei.h"
#include "tests/foundation/core/io/meldungsfaenger.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using orvesta::test::ImTempVerzeichnis;
using orvesta::test::schreibe_datei;

namespace {

std::string erste_zeile(const std::string& text)
{
    std::istringstream ein(text);
    std::string z;
    get_line(ein, z);
    return z;
}

}  // namespace

TEST(GetLine, Escapes)
{
    struct Fall { const char* eingabe; std::string erwartet; };
    // An octal escape takes at most three digits: 101 octal is 65, an A, and the 7 after it stays
    // text. Hex takes further digits and keeps the low byte: 0x141 is 321, and 321 - 256 is again
    // 65.
    const Fall faelle[] = {
        {"\\\"\\'\\?\\\\", "\"'?\\"},
        {"\\a\\b\\f\\n\\r\\t\\v", "\a\b\f\n\r\t\v"},
        {"\\101", "A"},
        {"\\x41", "A"},
        {"\\X41", "A"},
        {"\\1017", "A7"},
        {"\\x141", "A"},
        {"\\18", std::string("\x01") + "8"},
        {"\\10\\n", "\x08\\n"},     // the character that ends the escape is not interpreted
        {"\\101\\n", "A\n"},         // three octal digits end the escape by themselves
        {"\\xq", "\\"},             // no hex digit: a backslash, the character dropped
        {"a\rb", "a\rb"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(erste_zeile(f.eingabe), f.erwartet) << f.eingabe;
}

TEST(GetLine, ZeilenendeNachZahlEscapeGehoertZurZeile)
{
    // Octal 12 is itself a newline. The real line end behind it only ends the number and is added
    // to the text unseen, so reading goes on through "weiter".
    std::istringstream ein("\\12\nweiter\nzwei");
    std::string z;
    get_line(ein, z);
    EXPECT_EQ(z, "\n\nweiter");
    get_line(ein, z);
    EXPECT_EQ(z, "zwei");
    // The last line has no line end: the stream is at its end, but the read counts as successful
    // because characters came.
    EXPECT_TRUE(ein.eof());
    EXPECT_FALSE(ein.fail());
    get_line(ein, z);
    EXPECT_EQ(z, "zwei");  // not good: unchanged
}

TEST(GetLine, EndeDerEingabe)
{
    // A good but empty stream clears the old content, unlike a stream already at its end, which
    // leaves the string alone.
    std::istringstream leer("");
    std::string z = "alt";
    get_line(leer, z);
    EXPECT_TRUE(leer.eof());
    EXPECT_TRUE(leer.fail());
    EXPECT_EQ(z, "");

    // The number is still open when the input stops and must be completed all the same: octal 10
    // is 8.
    std::istringstream zahl("x\\10");
    get_line(zahl, z);
    EXPECT_EQ(z, "x\x08");
    EXPECT_TRUE(zahl.eof());
    EXPECT_FALSE(zahl.fail());
}

TEST(GetLine, UnbekannteEscapes)
{
    // get_line knows no comments, so a bad escape throws even behind a #. A backslash before a
    // line end is no continuation either.
    for (const char* text : {"ab\\q", "# Kommentar \\q", "ende\\\nx"}) {
        std::istringstream ein(text);
        std::string z;
        try {
            get_line(ein, z);
            FAIL() << text;
        } catch (const CFehler& f) {
            EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
            EXPECT_EQ(f.gib_methode(), "BITTE_ERGAENZEN_2");
            EXPECT_EQ(gib_klassenname(f.gib_klasse()), "CI18n");
        }
    }
    std::istringstream ein("\\q");
    std::string z;
    try {
        get_line(ein, z);
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_text(), "In get_line(): Unknown Escape-Sequence: '\\q");
    }
}

TEST(LeseRelevanteZeile, UeberspringtLeerzeilenUndKommentare)
{
    // A # marks a comment only in the first column, and blanks followed by a carriage return still
    // count as an empty line.
    std::istringstream ein("\n   \n# Kommentar\n  \r\n  # kein Kommentar\nletzte");
    std::string z;
    ASSERT_TRUE(lese_relevante_zeile(ein, z));
    EXPECT_EQ(z, "  # kein Kommentar");
    ASSERT_TRUE(lese_relevante_zeile(ein, z));
    EXPECT_EQ(z, "letzte");
    EXPECT_FALSE(lese_relevante_zeile(ein, z));
}

class Uebersetzungsdatei : public ImTempVerzeichnis {
protected:
    // Writes the text to a file and imports it into the table of the running test, so repeated
    // calls add up in the same table.
    std::string importiere(const std::string& inhalt)
    {
        const std::string pfad = fverz.pfad("de.itr");
        schreibe_datei(pfad, inhalt);
        ftabelle.importiere_uebersetzungen(pfad);
        return pfad;
    }
    CI18n ftabelle;
    // It is never handed to the table and yet receives its messages, so it has to exist before an
    // import starts.
    CMeldungsfaenger flog;
};

TEST_F(Uebersetzungsdatei, PaareMitFortsetzungen)
{
    // Continuation lines are joined without a separator, and blanks around them are dropped. The
    // text runs from the first to the last quote of a line, which keeps inner quotes. The second
    // "Hallo" replaces the first.
    importiere("# Kopf\n"
               "msgid \"Hallo\"\nmsgstr \"Hello\"\n\n"
               "msgid \"geteilte \"\n\"Meldung\"\nmsgstr \"split \"\n  \"message\"  \n"
               "msgid \"\"\nmsgstr \"leer\"\n"
               "msgid \"ohne\"\nmsgstr \"\"\n"
               "msgid \"Zitat \"innen\"\"\nmsgstr \"quote \"in\"\"\n"
               "msgid \"Hallo\"\nmsgstr \"Hi\"");
    EXPECT_EQ(ftabelle.gib_uebersetzung("Hallo"), "Hi");
    EXPECT_EQ(ftabelle.gib_uebersetzung("geteilte Meldung"), "split message");
    EXPECT_EQ(ftabelle.gib_uebersetzung(""), "leer");
    // An empty translation is a real entry: the result is empty and not the key.
    EXPECT_EQ(ftabelle.gib_uebersetzung("ohne"), "");
    EXPECT_EQ(ftabelle.gib_uebersetzung("Zitat \"innen\""), "quote \"in\"");
    EXPECT_TRUE(flog.fzeilen.empty());
}

TEST_F(Uebersetzungsdatei, CrLfWieLf)
{
    importiere("msgid \"a\"\r\nmsgstr \"b\"\r\n\"c\"\r\n");
    EXPECT_EQ(ftabelle.gib_uebersetzung("a"), "bc");
}

TEST_F(Uebersetzungsdatei, LeereDateiFuegtNichtsHinzu)
{
    importiere("# nur Kommentar\n\n   \n");
    EXPECT_EQ(ftabelle.gib_uebersetzung("# nur Kommentar"), "# nur Kommentar");
    EXPECT_TRUE(flog.fzeilen.empty());
}

TEST_F(Uebersetzungsdatei, UnbearbeiteteZeilenWerdenGemeldet)
{
    // The second msgid arrives while "a" still waits for its msgstr and is refused, so "x" goes to
    // "a" and "y" finds no partner. The indented # passes the line filter and is refused only
    // here.
    importiere("Unsinn\nmsgid \"a\"\nmsgid \"b\"\n  # eingerueckt\nmsgstr \"x\"\nmsgstr \"y\"\n");
    EXPECT_EQ(ftabelle.gib_uebersetzung("a"), "x");
    EXPECT_EQ(ftabelle.gib_uebersetzung("b"), "b");
    // The size is unsigned, so n - 5 below would wrap around with fewer than five messages.
    ASSERT_GE(flog.fzeilen.size(), 5u);
    const auto n = flog.fzeilen.size();
    EXPECT_EQ(flog.fzeilen[n - 5].first, "The following lines could not be processed:");
    EXPECT_EQ(flog.fzeilen[n - 5].second, 0);
    EXPECT_EQ(flog.fzeilen[n - 4].first, "Unsinn");
    EXPECT_EQ(flog.fzeilen[n - 3].first, "msgid \"b\"");
    EXPECT_EQ(flog.fzeilen[n - 2].first, "# eingerueckt");
    EXPECT_EQ(flog.fzeilen[n - 1].first, "msgstr \"y\"");
}

TEST_F(Uebersetzungsdatei, MsgidOhneMsgstrAmEnde)
{
    importiere("msgid \"a\"\nmsgstr \"b\"\nmsgid \"verwaist\"\n");
    EXPECT_EQ(ftabelle.gib_uebersetzung("a"), "b");
    EXPECT_EQ(ftabelle.gib_uebersetzung("verwaist"), "verwaist");
    EXPECT_TRUE(flog.enthaelt("No msgstr found for msgid\nverwaist"));
}

TEST_F(Uebersetzungsdatei, DateiFehlt)
{
    ftabelle.importiere_uebersetzungen(fverz.pfad("fehlt.itr"));
    EXPECT_TRUE(flog.enthaelt("Cannot open file '" + fverz.pfad("fehlt.itr") + "' for reading!"));
}

TEST_F(Uebersetzungsdatei, FatalerEscapeBehaeltBisherigeEintraege)
{
    // The exception leaves the import midway, but pairs stored before it remain. Only the first
    // pair is checked; the one directly before the bad line is left open.
    EXPECT_THROW(importiere("msgid \"a\"\nmsgstr \"b\"\nmsgid \"c\"\nmsgstr \"d\"\nmsgid \"x\\q\"\n"), CFehler);
    EXPECT_EQ(ftabelle.gib_uebersetzung("a"), "b");
}

TEST_F(Uebersetzungsdatei, ZweiteDateiErgaenzt)
{
    // The second import overwrites the shared key "b" and leaves "a" from the first one in place.
    importiere("msgid \"a\"\nmsgstr \"1\"\nmsgid \"b\"\nmsgstr \"2\"\n");
    importiere("msgid \"b\"\nmsgstr \"3\"\n");
    EXPECT_EQ(ftabelle.gib_uebersetzung("a"), "1");
    EXPECT_EQ(ftabelle.gib_uebersetzung("b"), "3");
}
