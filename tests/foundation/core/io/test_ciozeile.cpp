/*
 * Checks records made of fixed-column fields, from reading and error texts to writing and the
 * conversions of a single field. A CIOElement is given its record, row, first and last column
 * (counted from 1, both inclusive), then flags for mandatory, trim left and trim right. It
 * registers with the record in its constructor, which is why the tests neither add nor delete it.
 * lese_zeile takes the first row from the string passed in and fetches further rows from the
 * stream. Errors arrive as CFehler through fehler_von, or as log lines in CMeldungsfaenger,
 * depending on a global setting that SyntaxSchalter switches.
 */
#include "foundation/core/cfehler.h"
#include "foundation/core/io/ciozeile.h"
#include "foundation/steuer/kernvariablen.h"
#include "tests/foundation/core/io/meldungsfaenger.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Runs f and returns the raised CFehler (fails the test when none comes).
template <class F>
CFehler fehler_von(F f)
{
    try {
        f();
    } catch (const CFehler& fehler) {
        // Returns a copy, so the caller can look at type, text and method after the handler has
        // ended.
        return fehler;
    }
    ADD_FAILURE() << "kein CFehler";
    // ADD_FAILURE does not leave the function, so a placeholder error is still needed as the
    // return value.
    return CFehler(E_INFO, "");
}

// Sets "/Allgemein/Fehler bei Syntaxverletzung" for the test's lifetime.
class SyntaxSchalter {
public:
    // falt takes the old value in the initialiser list, before the body overwrites the setting.
    // The setting is shared by the whole process, so the destructor must restore it for later
    // tests.
    explicit SyntaxSchalter(EBool wert) : falt(gib_sv_fehler_bei_syntaxverletzung().gib_wert())
    {
        gib_sv_fehler_bei_syntaxverletzung().setze_wert(wert);
    }
    ~SyntaxSchalter() { gib_sv_fehler_bei_syntaxverletzung().setze_wert(falt); }

private:
    EBool falt;
};

}  // namespace

TEST(CIOZeile, FelderEinerZeileLesenNichtsVomStrom)
{
    CIOZeile satz(true);
    auto* a = new CIOElement(satz, 1, 1, 3, true, true, false);
    auto* b = new CIOElement(satz, 1, 5, 9, false, false, false);
    std::istringstream ein("folgezeile\n");
    std::string zeile = "abc  7   ";
    int zaehler = 0;
    EXPECT_FALSE(satz.lese_zeile(zeile, ein, zaehler));
    EXPECT_EQ(a->gib_string(false, false), "abc");
    // Columns 5 to 9 without trimming: the blank in column 5 and the three behind the 7 belong to
    // the value.
    EXPECT_EQ(b->gib_string(false, false), " 7   ");
    EXPECT_EQ(zeile, "abc  7   ");
    EXPECT_EQ(zaehler, 0);
    std::string rest;
    // The record has a single row, so the stream must still stand at its first line and the
    // counter at 0.
    EXPECT_TRUE(std::getline(ein, rest));
    EXPECT_EQ(rest, "folgezeile");
}

TEST(CIOZeile, UeberlappendeFelder)
{
    CIOZeile satz(true);
    auto* a = new CIOElement(satz, 1, 1, 3, false, false, false);
    new CIOElement(satz, 1, 3, 5, false, false, false);
    std::istringstream ein;
    std::string zeile = "abcdef";
    const CFehler f = fehler_von([&] { satz.lese_zeile(zeile, ein); });
    EXPECT_EQ(f.gib_typ(), E_PROGRAMMIERFEHLER);
    // Column 3 belongs to both fields. The message names the end of the first and the start of the
    // second.
    EXPECT_EQ(f.gib_text(), "ueberlappende Argumente\nEnde: 3\nAnfang: 3");
    EXPECT_EQ(f.gib_methode(), "lese_zeile");
    // The first field is already filled when the overlap is noticed, so an exception does not
    // leave the record untouched.
    EXPECT_EQ(a->gib_string(false, false), "abc");
}

TEST(CIOZeile, TextInDerLueckeJeNachEinstellung)
{
    CIOZeile satz(true);
    auto* a = new CIOElement(satz, 1, 1, 2, true, false, false);
    auto* b = new CIOElement(satz, 1, 6, 7, false, false, false);
    std::istringstream ein;
    {
        SyntaxSchalter schalter(E_JA);
        std::string zeile = "ab x fg";
        const CFehler f = fehler_von([&] { satz.lese_zeile(zeile, ein); });
        EXPECT_EQ(f.gib_typ(), E_SYNTAXFEHLER);
        // The x in column 4 lies in the gap between columns 2 and 6. The message shows the row
        // number and the field pattern, * for mandatory and o for optional columns, then the line
        // itself, indented by two to stand under the pattern behind "1:".
        EXPECT_EQ(f.gib_text(), "1:**   oo\n\n  ab x fg");
    }
    {
        SyntaxSchalter schalter(E_NEIN);
        // With E_NEIN the same text goes to the log instead and both fields are still filled. The
        // catcher has to exist before the line is read.
        CMeldungsfaenger log;
        std::string zeile = "ab x fg";
        EXPECT_FALSE(satz.lese_zeile(zeile, ein));
        EXPECT_EQ(a->gib_string(false, false), "ab");
        EXPECT_EQ(b->gib_string(false, false), "fg");
        EXPECT_TRUE(log.enthaelt("1:**   oo\n\n  ab x fg"));
    }
}

TEST(CIOZeile, TextHinterDemLetztenFeldWirdNichtGeprueft)
{
    CIOZeile satz(true);
    auto* a = new CIOElement(satz, 1, 1, 2, false, false, false);
    std::istringstream ein;
    std::string zeile = "ab   Rest";
    // "Rest" starts in column 6, behind the last field, and does not count as text in a gap.
    EXPECT_NO_THROW(satz.lese_zeile(zeile, ein));
    EXPECT_EQ(a->gib_string(false, false), "ab");
}

TEST(CIOZeile, PflichtfeldHinterDemZeilenende)
{
    std::istringstream ein;
    // Eight blanks end before column 10, so the field lies wholly behind the line. That is an
    // error for a mandatory field, while an optional one stays empty.
    const std::string kurz(8, ' ');
    {
        CIOZeile satz(true);
        new CIOElement(satz, 1, 10, 12, true, false, false);
        std::string zeile = kurz;
        const CFehler f = fehler_von([&] { satz.lese_zeile(zeile, ein); });
        EXPECT_EQ(f.gib_typ(), E_EINGABEFEHLER);
        // Nine blanks put the asterisks at columns 10 to 12, the place of the missing field.
        EXPECT_EQ(f.gib_text(), "Pflichtbelegung fehlt\n         ***\n\n" + kurz);
    }
    {
        CIOZeile satz(true);
        auto* e = new CIOElement(satz, 1, 10, 12, false, false, false);
        std::string zeile = kurz;
        EXPECT_NO_THROW(satz.lese_zeile(zeile, ein));
        EXPECT_TRUE(e->ist_leer(false));
    }
}

TEST(CIOZeile, PflichtfeldNurMitBlanks)
{
    CIOZeile satz(true);
    new CIOElement(satz, 1, 1, 3, true, true, false);
    std::istringstream ein;
    // Blanks do not satisfy a mandatory field, and the x in column 4 is outside it.
    std::string zeile = "   x";
    EXPECT_EQ(fehler_von([&] { satz.lese_zeile(zeile, ein); }).gib_typ(), E_EINGABEFEHLER);
}

TEST(CIOZeile, FeldAmEndeEinerKurzenZeileUndTrimmen)
{
    CIOZeile satz(true);
    auto* kurz = new CIOElement(satz, 1, 5, 9, false, false, false);
    std::istringstream ein;
    std::string zeile = "    abc";
    satz.lese_zeile(zeile, ein);
    // The line has seven characters, the field reaches to column 9: the value stops at the line
    // end and is not padded.
    EXPECT_EQ(kurz->gib_string(false, false), "abc");

    struct Fall { bool links, rechts; const char* erwartet; };
    const Fall faelle[] = {{false, false, "  7 "}, {true, false, "7 "}, {false, true, "  7"},
                           {true, true, "7"}};
    for (const Fall& f : faelle) {
        CIOZeile s(true);
        auto* e = new CIOElement(s, 1, 1, 4, false, f.links, f.rechts, false);
        // The carriage return is in column 5, outside the field, so the four cases differ just by
        // the trim flags.
        std::string z = "  7 \r";
        s.lese_zeile(z, ein);
        EXPECT_EQ(e->gib_string(false, false), f.erwartet);
    }
}

TEST(CIOZeile, SpaltenZaehlenZeichen)
{
    CIOZeile satz(true);
    auto* a = new CIOElement(satz, 1, 1, 3, false, false, false);
    auto* b = new CIOElement(satz, 1, 4, 5, false, false, false);
    std::istringstream ein;
    // The umlauts take two bytes each in UTF-8. Counted in bytes, columns 1 to 3 would cut the
    // second one in half.
    std::string zeile = "äöüxy";
    satz.lese_zeile(zeile, ein);
    EXPECT_EQ(a->gib_string(false, false), "äöü");
    EXPECT_EQ(b->gib_string(false, false), "xy");
}

TEST(CIOZeile, MehrzeiligUnvollstaendig)
{
    std::istringstream ein("");
    {
        CIOZeile satz(true);
        new CIOElement(satz, 1, 1, 2, false, false, false);
        new CIOElement(satz, 1, 3, 4, false, false, false);
        new CIOElement(satz, 2, 1, 2, false, false, false);
        std::string zeile = "aabb";
        const CFehler f = fehler_von([&] { satz.lese_zeile(zeile, ein); });
        EXPECT_EQ(f.gib_typ(), E_SYNTAXFEHLER);
        // Row 2 is declared but the stream is empty. Without record marks a missing row is an
        // error, and the text names the last row that was read.
        EXPECT_EQ(f.gib_text(), "Zeile 1 nicht vollstaendig eingelesen");
    }
    {
        std::istringstream leer("");
        CIOZeile satz(true);
        // With record marks a record may stop early, so the end of the stream is no error here and
        // the line comes back empty.
        satz.setze_satzmarken(true);
        new CIOElement(satz, 1, 1, 2, false, false, false);
        new CIOElement(satz, 2, 1, 2, false, false, false);
        std::string zeile = "aabb";
        EXPECT_FALSE(satz.lese_zeile(zeile, leer));
        EXPECT_EQ(zeile, "");
    }
}

TEST(CIOZeile, KommentareZwischenDenZeilenWerdenGezaehlt)
{
    CIOZeile satz(true);
    auto* a = new CIOElement(satz, 1, 1, 2, false, false, false);
    auto* b = new CIOElement(satz, 2, 1, 3, false, false, false);
    auto* c = new CIOElement(satz, 3, 1, 3, false, false, false);
    std::istringstream ein("! Kommentar\n\nzwe\r\n   \nvon ! hinten\nnaechster");
    std::string zeile = "l1";
    int zaehler = 0;
    EXPECT_FALSE(satz.lese_zeile(zeile, ein, zaehler));
    EXPECT_EQ(a->gib_string(false, false), "l1");
    EXPECT_EQ(b->gib_string(false, false), "zwe");
    EXPECT_EQ(c->gib_string(false, false), "von");
    // Five lines are taken: the comment, the empty line, "zwe", the line of blanks and "von !
    // hinten". Skipped lines count as well, so the counter can serve as a line number; "naechster"
    // stays in the stream.
    EXPECT_EQ(zaehler, 5);
    // The caller's string holds the last line read, already cut at the comment sign.
    EXPECT_EQ(zeile, "von ");
}

TEST(CIOZeile, SprungInDerZeilennummerLiestEineZeile)
{
    CIOZeile satz(true);
    new CIOElement(satz, 1, 1, 2, false, false, false);
    auto* drei = new CIOElement(satz, 3, 1, 2, false, false, false);
    std::istringstream ein("xy\nzz\n");
    std::string zeile = "ab";
    satz.lese_zeile(zeile, ein);
    // Row numbers give the order of the rows, not a distance: row 3 follows row 1 directly and
    // takes the next line.
    EXPECT_EQ(drei->gib_string(false, false), "xy");
}

TEST(CIOZeile, Satzmarken)
{
    // Every record line carries its number in columns 1-2.
    auto satz_aus_drei_zeilen = [](CIOZeile& satz) {
        // Two fields per row, so row z has the indices 2 * (z - 1) and 2 * (z - 1) + 1: index 3 is
        // the text of row 2, index 5 that of row 3.
        satz.setze_satzmarken(true);
        for (int z = 1; z <= 3; ++z) {
            new CIOElement(satz, z, 1, 2, false, false, false);
            new CIOElement(satz, z, 3, 4, false, false, false);
        }
    };
    {
        CIOZeile satz(true);
        satz_aus_drei_zeilen(satz);
        std::istringstream ein("02ab\n##\n");
        std::string zeile = "01xx";
        // The "##" line ends the record before row 3, and the return value true reports it; the
        // other ways to end a record tested here give false.
        EXPECT_TRUE(satz.lese_zeile(zeile, ein));
        EXPECT_EQ(satz.gib_elemente()[3]->gib_string(false, false), "ab");
        EXPECT_TRUE(satz.gib_elemente()[5]->ist_leer(false));
    }
    {
        // "01" where line 3 is wanted: the record ends, the line stays.
        CIOZeile satz(true);
        satz_aus_drei_zeilen(satz);
        std::istringstream ein("02ab\n01cd\n");
        std::string zeile = "01xx";
        EXPECT_FALSE(satz.lese_zeile(zeile, ein));
        // The line has already left the stream. Handing it back is the way for the caller to start
        // the next record with it.
        EXPECT_EQ(zeile, "01cd");
    }
    {
        // "01" where line 2 is wanted is taken as line 2; "K" lines need no number.
        CIOZeile satz(true);
        satz_aus_drei_zeilen(satz);
        std::istringstream ein("01ab\nK3cd\n");
        std::string zeile = "01xx";
        EXPECT_FALSE(satz.lese_zeile(zeile, ein));
        EXPECT_EQ(satz.gib_elemente()[3]->gib_string(false, false), "ab");
        EXPECT_EQ(satz.gib_elemente()[4]->gib_string(false, false), "K3");
        EXPECT_EQ(satz.gib_elemente()[5]->gib_string(false, false), "cd");
        EXPECT_EQ(zeile, "");
    }
}

TEST(CIOZeile, Belegungsmuster)
{
    CIOZeile satz(true);
    // The fields are created out of order; the pattern still comes out by row and column.
    new CIOElement(satz, 2, 2, 3, false, false, false);
    new CIOElement(satz, 1, 6, 7, false, false, false);
    new CIOElement(satz, 1, 1, 3, true, false, false);
    new CIOElement(satz, 4, 1, 1, true, false, false);
    // Row 3 has no field and gets no line here: the pattern goes from row 2 straight to row 4.
    EXPECT_EQ(satz.gib_belegungsmuster(0, 0), "***  oo\n oo\n*\n");
    // A first argument other than 0 picks one row.
    EXPECT_EQ(satz.gib_belegungsmuster(2, 0), " oo\n");
    // The second argument replaces the character in column 1, whether that was a field mark or a
    // blank.
    EXPECT_EQ(satz.gib_belegungsmuster(0, '>'), ">**  oo\n>oo\n>\n");
    // A row without fields gives a bare line break, without the mark.
    EXPECT_EQ(satz.gib_belegungsmuster(3, '>'), "\n");

    CIOZeile ohne_eins(true);
    new CIOElement(ohne_eins, 2, 1, 2, false, false, false);
    // Unlike a gap further down, a missing row 1 does produce an empty line.
    EXPECT_EQ(ohne_eins.gib_belegungsmuster(0, 0), "\noo\n");
}

TEST(CIOZeile, SchreibeZeilen)
{
    CIOZeile satz(true);
    auto* zahl = new CIOElement(satz, 1, 1, 5, false, false, true);
    auto* buchstabe = new CIOElement(satz, 1, 8, 9, false, false, false);
    auto* zweite = new CIOElement(satz, 3, 3, 4, false, false, false);
    zahl->setze_int(42);
    buchstabe->setze_string("x");
    zweite->setze_string("ä");
    std::ostringstream aus;
    satz.schreibe_zeilen(aus);
    // The number is right-aligned in its five columns and columns 6 and 7 are filled with blanks.
    // Column 9 is not padded, and row 3 follows without a line for the absent row 2.
    EXPECT_EQ(aus.str(), "   42  x\n  ä\n");
    // Writing empties the fields, so values must be set again before the next output.
    EXPECT_TRUE(zahl->ist_leer(false));
    EXPECT_TRUE(buchstabe->ist_leer(false));

    CIOZeile leer(true);
    std::ostringstream aus2;
    leer.schreibe_zeilen(aus2);
    EXPECT_EQ(aus2.str(), "\n");
}

TEST(CIOElement, SetzeString)
{
    CIOZeile satz(true);
    auto* e = new CIOElement(satz, 1, 1, 4, false, false, false);
    CMeldungsfaenger log;
    e->setze_string("abcdef");
    EXPECT_EQ(e->gib_string(false, false), "abcd");
    EXPECT_TRUE(log.enthaelt("string (6 Zeichen) länger als Element (4 Zeichen)\nstring wird gekürzt"));
    // Emptied so that the last check covers just the two fitting values. "äöüß" is eight bytes but
    // four characters and must not cause a warning.
    log.fzeilen.clear();
    e->setze_string("ab");
    EXPECT_EQ(e->gib_string(false, false), "ab");
    e->setze_string("äöüß");
    EXPECT_EQ(e->gib_string(false, false), "äöüß");
    EXPECT_TRUE(log.fzeilen.empty());
}

TEST(CIOElement, SetzeIntUndDouble)
{
    CIOZeile satz(true);
    auto* e = new CIOElement(satz, 1, 1, 3, false, false, false);
    e->setze_int(12345);
    // A number that is too wide keeps its leading digits; a narrow one is right-aligned.
    EXPECT_EQ(e->gib_string(false, false), "123");
    e->setze_int(7);
    EXPECT_EQ(e->gib_string(false, false), "  7");
    e->setze_int(99999999);
    // 99999999 stands for "not set" and is shown as a dash.
    EXPECT_EQ(e->gib_string(false, false), "  -");
    e->setze_double(2.5);
    EXPECT_EQ(e->gib_string(false, false).size(), 3u);
}

TEST(CIOElement, GibBool)
{
    CIOZeile satz(true);
    auto* e = new CIOElement(satz, 1, 1, 10, false, false, false);
    struct Fall { const char* wert; bool ja; };
    // A number other than 0 counts as yes even with a blank before it and text behind it. Words
    // have to match exactly: the trailing blank in "Ja " and the mixed case of "jA" make them
    // false.
    const Fall faelle[] = {{"ja", true},   {"WAHR", true},  {"5", true},   {" 3x", true},
                           {"Yes", true},  {"Ja ", false},  {"nein", false}, {"0", false},
                           {"", false},    {"jA", false}};
    for (const Fall& f : faelle) {
        e->setze_string(f.wert);
        EXPECT_EQ(e->gib_bool(), f.ja) << f.wert;
    }
}

TEST(CIOElement, GibStringNormiert)
{
    CIOZeile satz(true);
    auto* e = new CIOElement(satz, 1, 1, 10, false, false, false);
    e->setze_string("ab;c  \r");
    EXPECT_EQ(e->gib_string(true, false), "ab;c  \r");
    // The second flag turns on normalising: upper case, the semicolon becomes an underscore,
    // blanks and carriage return at the end go.
    EXPECT_EQ(e->gib_string(true, true), "AB_C");
}

TEST(CIOElement, IstLeer)
{
    CIOZeile satz(true);
    auto* e = new CIOElement(satz, 1, 1, 10, false, false, false);
    e->setze_string("  \r");
    // Without the flag even blanks make a field non-empty; with it blanks and the carriage return
    // are ignored.
    EXPECT_FALSE(e->ist_leer(false));
    EXPECT_TRUE(e->ist_leer(true));
}

TEST(CIOZeile, KopieTeiltDieFelderOhneSieZuBesitzen)
{
    CIOZeile satz(true);
    auto* e = new CIOElement(satz, 1, 1, 2, false, false, false);
    {
        // The copy fills the same field objects and is gone before e is read. If its destructor
        // deleted the fields, e would dangle.
        CIOZeile kopie(satz);
        std::istringstream ein;
        std::string zeile = "xy";
        kopie.lese_zeile(zeile, ein);
    }
    EXPECT_EQ(e->gib_string(false, false), "xy");
}
