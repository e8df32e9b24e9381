/*
 * Checks the rule texts that CStoerungen imports from semicolon-separated files and returns by
 * kind and code, and the filling of numbered placeholders. The rule sets are reached through
 * static calls and outlive a single test, so the fixture empties them before and after each rule
 * test. Such a test imports small files, asks for texts, and counts the collected log lines to
 * tell a missing rule from a found one. Kinds 0 and 1 select sets A and B, 2 and 3 their Austrian
 * counterparts, and 4 set I.
 */
#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "zevav/model/cstoerungen.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

class StoerungenRegelTest : public verfeinerung_test::SitzungsTest {
protected:
    StoerungenRegelTest()
    {
        CStoerungen::leere();
        fsammler.melde_an_loggruppen();
    }
    ~StoerungenRegelTest() override { CStoerungen::leere(); }

    // With mit_code the text is preceded by the code and " : ", and ende appends two literal
    // backslash-n pairs, not real line breaks. R16 with text Neu thus gives "R16 : Neu\n\n" in
    // visible characters, while passing false for both leaves the bare text.
    static QString regel(int art, const char* code, bool ende = true, bool mit_code = true)
    {
        return CStoerungen::gib_regel(art, CQString(code), ende, mit_code);
    }

    // The log lines are HTML: umlauts arrive as entities, so the counted
    // texts start after "Störungsprü".
    infobasis_test::Sammler fsammler;
};

}  // namespace

TEST_F(StoerungenRegelTest, MessageWithCodeAndLiteralLineEnd)
{
    // Of two lines with the same code the later wins, only the second field becomes the text, and
    // quotes keep a semicolon inside a code or text. An exclamation mark starts a comment, and the
    // blank before it is dropped too, so R20 yields "Text mit".
    CStoerungen::importiere_regeln(datei("a.inf",
                                         "R16;Abc\n"
                                         "R17;eins;zwei\n"
                                         "\"R;18\";\"Text; mit Semikolon\"\n"
                                         "R19\n"
                                         "R20;Text mit ! Kommentar\n"
                                         "! R21;nie\n"
                                         "   \n"
                                         "R16;Neu\n"),
                                   CQString(), CQString(), false);
    EXPECT_EQ(regel(0, "R16"), QString("R16 : Neu\\n\\n"));
    EXPECT_EQ(regel(0, "R17", false, false), QString("eins"));
    EXPECT_EQ(regel(0, "R;18", false, false), QString("Text; mit Semikolon"));
    EXPECT_EQ(regel(0, "R20", false, false), QString("Text mit"));
    // Must stay ahead of the loop below, because its lookups add misses to the same collector.
    EXPECT_EQ(fsammler.zaehle("nicht vorhanden"), 0);
    for (const char* fehlt : {"R19", "R21"}) {
        EXPECT_EQ(regel(0, fehlt, false, false), QString()) << fehlt;
    }
    // A line with a code but no text field counts as a missing rule, not as a rule with an empty
    // text.
    EXPECT_EQ(fsammler.zaehle("fregel A mit Nummer R19 nicht vorhanden! "), 1);
    // The number is looked up as the code 16, which does not match R16. Even on a miss the code
    // and the line end are still put around the empty text.
    EXPECT_EQ(CStoerungen::gib_regel(0, 16), QString("16 : \\n\\n"));
}

TEST_F(StoerungenRegelTest, MissingRulesNameTheirSetAndUnknownKindsLogNothing)
{
    CStoerungen::importiere_regeln(datei("a.inf", "R1;a\n"), datei("b.inf", "R1;b\n"), datei("i.inf", "R1;i\n"),
                                   false);
    EXPECT_EQ(regel(1, "R1", false, false), QString("b"));
    EXPECT_EQ(regel(4, "R1", false, false), QString("i"));
    EXPECT_EQ(regel(1, "X9", false, false), QString());
    EXPECT_EQ(fsammler.zaehle("fregel B mit Nummer X9 nicht vorhanden! "), 1);
    // Kind 3 is logged under the letter B as well, so the log line alone does not tell the
    // Austrian set from the other one.
    EXPECT_EQ(regel(3, "R1", false, false), QString());  // Austrian set not loaded
    EXPECT_EQ(fsammler.zaehle("fregel B mit Nummer R1 nicht vorhanden! "), 1);
    EXPECT_EQ(regel(4, "X9"), QString("X9 : \\n\\n"));
    EXPECT_EQ(fsammler.zaehle("fregel I mit Nummer X9"), 1);
    // Kinds outside 0 to 4 return the same shape of text as a miss but must leave the number of
    // log lines unchanged.
    const size_t vorher = fsammler.zeilen.size();
    EXPECT_EQ(regel(5, "R1"), QString("R1 : \\n\\n"));
    EXPECT_EQ(regel(-1, "R1", false, false), QString());
    EXPECT_EQ(fsammler.zeilen.size(), vorher);
}

TEST_F(StoerungenRegelTest, TextsByLatin1CodeFollowEveryNewLoad)
{
    CStoerungen::importiere_regeln(datei("a.inf", "R16;alt\n"), CQString(), CQString(), false);
    // The second round repeats both requests, so a text kept from the first round must still match
    // its own combination of flags.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(CStoerungen::gib_regel(0, "R16", true, true), QString("R16 : alt\\n\\n"));
        EXPECT_EQ(CStoerungen::gib_regel(0, "R16", false, false), QString("alt"));
    }
    // A missing rule is logged at every request.
    EXPECT_EQ(CStoerungen::gib_regel(1, "R16", false, true), QString("R16 : "));
    EXPECT_EQ(CStoerungen::gib_regel(1, "R16", false, true), QString("R16 : "));
    EXPECT_EQ(fsammler.zaehle("fregel B mit Nummer R16 nicht vorhanden! "), 2);

    CStoerungen::importiere_regeln(datei("a2.inf", "R16;neu\n"), datei("b.inf", "R16;b\n"), CQString(), false);
    EXPECT_EQ(CStoerungen::gib_regel(0, "R16", true, true), QString("R16 : neu\\n\\n"));
    EXPECT_EQ(CStoerungen::gib_regel(1, "R16", false, true), QString("R16 : b"));
    CStoerungen::leere();
    EXPECT_EQ(CStoerungen::gib_regel(0, "R16", false, false), QString());
    // One line only: the earlier requests for R16 in set A were hits, and just the lookup after
    // leere() missed.
    EXPECT_EQ(fsammler.zaehle("fregel A mit Nummer R16 nicht vorhanden! "), 1);
    EXPECT_EQ(CStoerungen::gib_regel(7, "R16", false, true), QString("R16 : "));
}

TEST_F(StoerungenRegelTest, AustrianSetsAreFilledApart)
{
    CStoerungen::importiere_regeln(datei("a.inf", "R1;a\n"), CQString(), CQString(), false);
    // The flag sends files 1 and 2 to kinds 2 and 3 and leaves the sets of the first import in
    // place.
    CStoerungen::importiere_regeln(datei("oa.inf", "OE2;oa\n"), datei("ob.inf", "OE3;ob\n"), datei("oi.inf", "Z;z\n"),
                                   true);
    EXPECT_EQ(regel(0, "R1", false, false), QString("a"));
    EXPECT_EQ(regel(2, "OE2", false, false), QString("oa"));
    EXPECT_EQ(regel(3, "OE3", false, false), QString("ob"));
    EXPECT_EQ(regel(4, "Z", false, false), QString());  // file 3 is not read for the Austrian sets
}

TEST_F(StoerungenRegelTest, UnreadableFileThrowsAndKeepsEverySet)
{
    CStoerungen::importiere_regeln(datei("a.inf", "R1;a\n"), CQString(), CQString(), false);
    CStoerungen::importiere_regeln(datei("oa.inf", "OE2;oa\n"), CQString(), CQString(), true);
    const CQString fehlt(fverz.qpfad("fehlt.inf"));
    // The first file is valid and only the third is missing, so the import must fail before it
    // replaces any set. This holds with the Austrian flag too, although the third file fills no
    // set there.
    EXPECT_THROW(CStoerungen::importiere_regeln(datei("a2.inf", "R2;x\n"), CQString(), fehlt, true), CQFehler);
    EXPECT_THROW(CStoerungen::importiere_regeln(datei("a3.inf", "R3;x\n"), CQString(), fehlt, false), CQFehler);
    EXPECT_EQ(regel(0, "R1", false, false), QString("a"));
    EXPECT_EQ(regel(2, "OE2", false, false), QString("oa"));
}

TEST_F(StoerungenRegelTest, CustomerVersion23LoadsNoSetA)
{
    // The customer version has to be set before lade_regelwerke(), which decides by it what to
    // load.
    kunde(23);
    CStoerungen::lade_regelwerke();
    EXPECT_EQ(regel(0, "R1", false, false), QString());
    EXPECT_EQ(fsammler.zaehle("fregel A mit Nummer R1 nicht vorhanden! "), 1);
}

TEST(CStoerungen, CopyIsRefused)
{
    CStoerungen s;
    try {
        // The copy constructor can be called but throws, so the refusal appears at run time and
        // not as a build error.
        CStoerungen kopie(s);
        FAIL() << "copied";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_PROGRAMMIERFEHLER);
    }
}

TEST(Platzhalter, FilledInOnePass)
{
    struct Fall {
        const char* text;
        QStringList werte;
        const char* erwartet;
    };
    // Inserted values are not scanned again: "a%2" put in for %1 keeps its %2, which chained
    // QString::arg calls would replace. A placeholder without a value stays as written, as does %0
    // or a lone percent sign. In "%%1%" the first sign is plain text and %1 becomes x, giving
    // "%x%".
    const Fall faelle[] = {
        {"Stufe %1 vor %2", {"3", "4"}, "Stufe 3 vor 4"},
        {"%1 und %2", {"a%2", "b"}, "a%2 und b"},
        {"%2 zuerst %1", {"x", "y"}, "y zuerst x"},
        {"ohne %3 und 100%", {"x"}, "ohne %3 und 100%"},
        {"%1%1", {"z"}, "zz"},
        {"%1 ohne Werte", {}, "%1 ohne Werte"},
        {"R47 : \\n\\n", {"x"}, "R47 : \\n\\n"},
        {"", {"x"}, ""},
        {"%", {"x"}, "%"},
        {"%%1%", {"x"}, "%x%"},
        {"a%0b%1c%9", {"x"}, "a%0bxc%9"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(fuelle_platzhalter(f.text, f.werte), QString(f.erwartet)) << f.text;
}
