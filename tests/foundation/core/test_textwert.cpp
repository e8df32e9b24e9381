/*
 * Tests the conversion of text to numbers and truth values, including what comes back for empty
 * and malformed input. Several converters take an optional success flag: with it a failure is
 * returned silently, without it a warning goes to the log. The fixture's log member collects those
 * lines, so tests can check both the result and the number of reports. The decimal separator is a
 * shared setting that some tests change and TearDown() resets.
 */
#include "foundation/core/textwert.h"

#include "foundation/steuer/dezimaltrennzeichen.h"
#include "tests/foundation/core/protokollfaenger.h"

#include <gtest/gtest.h>

namespace {

class Textwert : public ::testing::Test {
protected:
    void TearDown() override { setze_dezimal_trennzeichen('.'); }

    // Returns the texts logged at level 1, in the order they arrived; the second part of each
    // entry is its level.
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

struct TIntFall {
    const char* text;
    int erwartet;
    bool gut;
};

TEST_F(Textwert, StringZuInt)
{
    // Empty text is no error here: it gives the not-set value 99999999 with the flag true. A
    // malformed text gives 0 with the flag false, and so does a number too large for int.
    const TIntFall faelle[] = {
        {"42", 42, true},   {" 42 ", 42, true},  {"+7", 7, true},     {"-13", -13, true},
        {"", 99999999, true}, {"4 2", 0, false}, {"4.2", 0, false},   {"abc", 0, false},
        {"--4", 0, false},  {"1-2", 0, false},   {"+-4", 0, false},   {"4-", 0, false},
        {"99999999999", 0, false},
    };
    for (const TIntFall& f : faelle) {
        // Starts opposite to the expected flag, so a converter that never writes it fails the
        // case.
        bool ok = !f.gut;
        EXPECT_EQ(string_zu_int(f.text, &ok), f.erwartet) << f.text;
        EXPECT_EQ(ok, f.gut) << f.text;
    }
    EXPECT_TRUE(warnungen().empty());  // with a flag nothing is reported

    EXPECT_EQ(string_zu_int("4.2"), 0);
    ASSERT_EQ(warnungen().size(), 1u);
    EXPECT_EQ(warnungen()[0], "Fehler bei Umwandlung von String in int: 4.2");
}

TEST_F(Textwert, StringZuUint)
{
    bool ok = true;
    EXPECT_EQ(string_zu_uint("12", ok), 12u);
    EXPECT_TRUE(ok);
    EXPECT_EQ(string_zu_uint("4294967295", ok), 4294967295u);
    EXPECT_TRUE(ok);
    EXPECT_EQ(string_zu_uint("12a", ok), 0u);
    EXPECT_FALSE(ok);
    // Unlike string_zu_int, the unsigned form returns the not-set value for empty text but reports
    // failure.
    EXPECT_EQ(string_zu_uint("", ok), 99999999u);
    EXPECT_FALSE(ok);
    // Negative numbers and values beyond 32 bits are not unsigned numbers.
    EXPECT_EQ(string_zu_uint("-1", ok), 0u);
    EXPECT_FALSE(ok);
    EXPECT_EQ(string_zu_uint("4294967296", ok), 0u);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(warnungen().empty());
}

TEST_F(Textwert, StringZuDoubleMitKomma)
{
    setze_dezimal_trennzeichen(',');
    // With a comma set, a point is still accepted, and blanks inside the number are dropped: 1
    // 234,5 gives 1234.5. A lone dash means not set, while a lone point counts as 0. On failure
    // the value is the not-set one, not 0 as for int.
    struct {
        const char* text;
        double erwartet;
        bool gut;
    } const faelle[] = {
        {"1,5", 1.5, true},          {"1 234,5", 1234.5, true}, {"1.5", 1.5, true},
        {"-", 99999999.0, true},     {"   ", 99999999.0, true}, {"", 99999999.0, true},
        {" - ", 99999999.0, true},   {".", 0.0, true},          {"-.", 0.0, true},
        {"1,5x", 99999999.0, false}, {"-2,25", -2.25, true},
    };
    for (const auto& f : faelle) {
        bool ok = !f.gut;
        EXPECT_DOUBLE_EQ(string_zu_double(f.text, &ok), f.erwartet) << f.text;
        EXPECT_EQ(ok, f.gut) << f.text;
    }
    EXPECT_TRUE(warnungen().empty());
    EXPECT_EQ(string_zu_double("1,5x"), 99999999.0);
    ASSERT_EQ(warnungen().size(), 1u);
    // The message shows the text after the comma has been replaced by a point.
    EXPECT_EQ(warnungen()[0], "Buchstabe bei Umwandlung von string in double: 1.5x");
}

TEST_F(Textwert, StringZuFloat)
{
    std::string leer;
    EXPECT_EQ(string_zu_float(leer), 0.0f);

    setze_dezimal_trennzeichen(',');
    std::string text = "1,5";
    bool ok = false;
    EXPECT_EQ(string_zu_float(text, &ok), 1.5f);
    EXPECT_TRUE(ok);
    // The argument is changed in place: the caller's text holds the point afterwards.
    EXPECT_EQ(text, "1.5");
    setze_dezimal_trennzeichen('.');

    // "1.2.3" passes the number text test but is no number.
    text = "1.2.3";
    EXPECT_EQ(string_zu_float(text, &ok), 100000000.0f);
    EXPECT_FALSE(ok);
    text = "1-2";
    EXPECT_EQ(string_zu_float(text, &ok), 100000000.0f);
    EXPECT_FALSE(ok);
    text = "1e3";
    EXPECT_EQ(string_zu_float(text, &ok), 1000.0f);
    EXPECT_TRUE(ok);
    text = " 2.5 ";
    EXPECT_EQ(string_zu_float(text, &ok), 2.5f);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(warnungen().empty());

    text = "1.2.3";
    string_zu_float(text);
    ASSERT_EQ(warnungen().size(), 1u);
    EXPECT_EQ(warnungen()[0], "Buchstabe bei Umwandlung von string in double: 1.2.3");
}

TEST_F(Textwert, JaNeinWerte)
{
    const char* ja[] = {"JA", "True", "t", "1", "ja"};
    const char* nein[] = {"NEIN", "false", "F", "0"};
    for (const char* t : ja) {
        bool ok = false;
        EXPECT_TRUE(string_zu_bool(t, &ok)) << t;
        EXPECT_TRUE(ok);
        EXPECT_EQ(string_zu_ebool(t, &ok), 1) << t;
    }
    for (const char* t : nein) {
        bool ok = false;
        EXPECT_FALSE(string_zu_bool(t, &ok)) << t;
        EXPECT_TRUE(ok);
        EXPECT_EQ(string_zu_ebool(t, &ok), 0) << t;
    }
    EXPECT_TRUE(warnungen().empty());

    EXPECT_FALSE(string_zu_bool("N"));
    EXPECT_FALSE(string_zu_bool(""));
    EXPECT_EQ(string_zu_ebool(""), 99999999);
    EXPECT_EQ(string_zu_ebool("vielleicht"), 99999999);
    const auto w = warnungen();
    // Four calls, three warnings: of the two calls with empty text only one reports.
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0], "Ungueltiger Wert bei Umwandlung von string in bool: N");
    EXPECT_EQ(w[2], "Ungueltiger Wert bei Umwandlung von string in bool: vielleicht");
    bool ok = true;
    EXPECT_EQ(string_zu_ebool("x", &ok), 99999999);
    EXPECT_FALSE(ok);
}

TEST_F(Textwert, GibBoolEinesSteuerworts)
{
    EXPECT_TRUE(gib_bool({"ANZEIGE", "TRUE"}, 0));
    // The second argument is the position in the word where the value starts, so xx is skipped.
    EXPECT_FALSE(gib_bool({"ANZEIGE", "xxnein"}, 2));
    EXPECT_TRUE(gib_bool({"ANZEIGE", "1"}, 0));
    // "t" is not an allowed word here.
    EXPECT_FALSE(gib_bool({"ANZEIGE", "t"}, 0));
    log.text.fzeilen.clear();
    EXPECT_FALSE(gib_bool({"ANZEIGE", "vielleicht"}, 0));
    ASSERT_EQ(warnungen().size(), 1u);
    EXPECT_EQ(warnungen()[0], "\"vielleicht\" ist keine gueltige Angabe beim Steuerwort ANZEIGE.\n"
                              "Erlaubte Werte sind \"ja\", \"nein\", \"true\", \"false\".");
}

TEST_F(Textwert, PositionierteFormen)
{
    EXPECT_EQ(gib_int_ab("XY123", 2), 123);
    // Position 5 is the end of the text and 9 lies beyond it; both count as empty and give the
    // not-set value without a warning.
    EXPECT_EQ(gib_int_ab("XY123", 5), 99999999);
    EXPECT_EQ(gib_int_ab("XY123", 9), 99999999);
    EXPECT_EQ(gib_int_ab("123", 0), 123);
    EXPECT_DOUBLE_EQ(gib_double_ab("W=2.5", 2), 2.5);
    EXPECT_TRUE(gib_bool_ab("B:ja", 2));
    EXPECT_EQ(gib_ebool_ab("B:", 2), 99999999);
    EXPECT_TRUE(warnungen().empty());
    EXPECT_EQ(gib_int_ab("XY123", 0), 0);  // a bad rest is reported
    EXPECT_EQ(warnungen().size(), 1u);
}

TEST_F(Textwert, Hexziffern)
{
    EXPECT_EQ(hextoi('b'), 11);
    EXPECT_EQ(hextoi('B'), 11);
    EXPECT_EQ(hextoi('0'), 0);
    EXPECT_EQ(hextoi('9'), 9);
    EXPECT_EQ(hextoi('f'), 15);
    EXPECT_TRUE(warnungen().empty());
    // An invalid digit gives 0, the same as '0'; the warning is what tells them apart.
    EXPECT_EQ(hextoi('g'), 0);
    ASSERT_EQ(warnungen().size(), 1u);
    EXPECT_EQ(warnungen()[0], "'g' ist keine Hexadezimalziffer!");
}

TEST_F(Textwert, Zahltexttest)
{
    // Up to two points pass, a third is refused. Each sign may occur once, so +-1 passes this test
    // although string_zu_int refuses +-4. Blanks are allowed around the number but not inside.
    struct {
        const char* text;
        bool ungueltig;
        bool punkt;
    } const faelle[] = {
        {" 12 ", false, false}, {"1.2.3", false, true}, {"1.2.3.4", true, true},
        {"1 2", true, false},   {"--1", true, false},   {"+-1", false, false},
        {"1a", true, false},    {"", false, false},     {"++1", true, false},
    };
    for (const auto& f : faelle) {
        bool ungueltig = false;
        bool punkt = false;
        pruefe_zahltext(f.text, ungueltig, punkt);
        EXPECT_EQ(ungueltig, f.ungueltig) << f.text;
        EXPECT_EQ(punkt, f.punkt) << f.text;
    }
    // Only ever sets the flags.
    bool ungueltig = true;
    bool punkt = true;
    pruefe_zahltext("12", ungueltig, punkt);
    EXPECT_TRUE(ungueltig);
    EXPECT_TRUE(punkt);
}

} // namespace
