/*
 * Checks CQString: how it decodes bytes, cuts and searches text, and converts numbers in both
 * directions, along with the free function ansi_zu_unicode. Reading a number depends on the system
 * locale, so those tests derive their expected values from QLocale instead of fixing them.
 * Formatting a number depends on a stored decimal character shared by the whole program, which a
 * small fixture saves and restores.
 */
#include "foundation/steuer/cqstring.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <sstream>

namespace {

// Sets the stored output decimal character for one test.
class AusgabeDezimalzeichen : public ::testing::Test {
protected:
    // The accessor returns a reference, so the same call reads the value here and writes it back
    // in TearDown, also after a failed assertion.
    void SetUp() override { falt = gespeichertes_ausgabe_dezimalzeichen(); }
    void TearDown() override { gespeichertes_ausgabe_dezimalzeichen() = falt; }
    QChar falt;
};

} // namespace

TEST(CQString, KonstruktionLiestUtf8)
{
    const char utf8[] = "St\xC3\xB6rung";
    const char latin1[] = "St\xF6rung";
    // Eight bytes become seven characters, since C3 B6 is a single 'ö'.
    EXPECT_EQ(CQString(utf8).size(), 7);
    EXPECT_EQ(CQString(std::string(utf8)), QString::fromUtf8(utf8));
    // A lone F6 is not valid UTF-8 and is not taken for Latin-1 either.
    EXPECT_NE(CQString(latin1), QStringLiteral("Störung"));
    // Conversion stops at the first zero byte, even though the length of 5 is passed along.
    EXPECT_EQ(CQString(QByteArray("ab\0cd", 5)), QStringLiteral("ab"));
    EXPECT_EQ(CQString(std::string("ab\0cd", 5)), QStringLiteral("ab"));
    EXPECT_EQ(CQString(QChar('x')), QStringLiteral("x"));

    std::ostringstream os;
    os << CQString("ä");
    EXPECT_EQ(os.str(), "\xC3\xA4");
    std::ostringstream zeiger;
    const CQString t("z");
    // Streaming through a base class pointer prints the text of the object, not its address.
    zeiger << static_cast<const CObjekt*>(&t);
    EXPECT_EQ(zeiger.str(), "z");
}

TEST(CQString, TypprotokollUndZuweisung)
{
    CQString a("a");
    EXPECT_EQ(a.gib_klassen_id()->gib_name(), "CQString");
    EXPECT_TRUE(a.ist_typ(CObjekt::klassen_id()));
    EXPECT_TRUE(a.ist_typ(CBasis::klassen_id()));
    a = CQString("b");
    EXPECT_EQ(a, QStringLiteral("b"));
    EXPECT_EQ(a.gib_klassen_id(), CQString::klassen_id());
}

TEST(CQString, TeiltexteUndRemove)
{
    const CQString t("a;b;c");
    const CQString m = t.mid(2, 1);
    EXPECT_EQ(m, QStringLiteral("b"));
    EXPECT_EQ(t.section(QChar(';'), 1, 2), QStringLiteral("b;c"));
    // The separator is a whole text here: ";b;" splits "a;b;c" into "a" and "c", and fields count
    // from 0.
    EXPECT_EQ(t.section_text(";b;", 1, 1), QStringLiteral("c"));
    EXPECT_EQ(CQString(" x  y ").simplified(), QStringLiteral("x y"));
    EXPECT_EQ(CQString(" x ").trimmed(), QStringLiteral("x"));
    EXPECT_EQ(CQString("aB").toUpper(), QStringLiteral("AB"));
    EXPECT_EQ(CQString("aB").toLower(), QStringLiteral("ab"));
    EXPECT_EQ(t.ersetze_semikolon(), QStringLiteral("a,b,c"));
    // The calls above returned new strings and left t alone, whereas remove below changes the
    // object itself and also returns the result.
    EXPECT_EQ(t, QStringLiteral("a;b;c"));

    CQString r("abcdef");
    const CQString ergebnis = r.remove(1, 2);
    EXPECT_EQ(r, QStringLiteral("adef"));
    EXPECT_EQ(ergebnis, QStringLiteral("adef"));
}

TEST(CQString, SuchenMitGrossKleinSchalter)
{
    const CQString t("Abc Abc");
    EXPECT_TRUE(t.contains("abc", false));
    EXPECT_FALSE(t.contains("abc", true));
    EXPECT_TRUE(t.startsWith("aB", false));
    EXPECT_FALSE(t.startsWith("aB", true));
    // The search starts at index 2, so it passes over the 'b' at 1 and finds the one at 5.
    EXPECT_EQ(t.indexOf_zeichen('b', 2, true), 5);
    EXPECT_EQ(t.indexOf_zeichen('B', 0, false), 1);
    EXPECT_EQ(t.indexOf_text("abc", 1, false), 4);
    EXPECT_EQ(t.indexOf_string(CQString("x"), 0, true), -1);
    // The flag keeps empty parts: "a", "" and "b" make three, and two remain without them.
    EXPECT_EQ(CQString("a;;b").split_zeichen(QChar(';'), true).size(), 3);
    EXPECT_EQ(CQString("a;;b").split_zeichen(QChar(';'), false).size(), 2);
    EXPECT_EQ(CQString("a--b----c").split_text("--", false), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(CQString("a") < CQString("b"));
}

TEST(CQString, EigeneUmwandlungen)
{
    bool ok = false;
    EXPECT_DOUBLE_EQ(CQString("1.5").toDouble(&ok), 1.5);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CQString("abc").toDouble(&ok), 0.0);
    EXPECT_FALSE(ok);
    // "1.5" is read under any locale, but "1,5" only where the system uses a decimal comma;
    // elsewhere the result is 0 and ok is false.
    const bool komma = QLocale::system().decimalPoint() == QChar(',');
    const double wert = CQString("1,5").toDouble(&ok);
    EXPECT_EQ(ok, komma);
    EXPECT_EQ(wert, komma ? 1.5 : 0.0);
    // Never read with a group separator.
    const double drei = CQString("12,250").toDouble(&ok);
    // Where the comma groups digits, "12,250" could pass for 12250; it has to fail instead.
    EXPECT_EQ(ok, komma);
    EXPECT_EQ(drei, komma ? 12.25 : 0.0);

    // Reads the leading digits and ignores the rest. The result is unsigned, so "-1" wraps around
    // to the largest value.
    EXPECT_EQ(CQString("12abc").atoi(), 12u);
    EXPECT_EQ(CQString("abc").atoi(), 0u);
    EXPECT_EQ(CQString("-1").atoi(), static_cast<unsigned int>(-1));

    for (const char* ja : {"X", "x", "Ja", "ja", "J", "j", "1"})
        EXPECT_TRUE(CQString(ja).ist_ja()) << ja;
    // The comparison is exact: blanks are not trimmed, and "JA" fails although "Ja" and "ja"
    // match.
    for (const char* nein : {" ja", "JA", "0", "", "ja "})
        EXPECT_FALSE(CQString(nein).ist_ja()) << nein;
}

TEST(CQString, FuenfZiffern)
{
    // What counts is a run of exactly five digits. "123456" contains five in a row but is too
    // long, "1 2 3456" does not add up its runs, and "123456 12345" passes through its second run.
    const std::pair<const char*, bool> faelle[] = {
        {"Wien 12345 Nord", true}, {"123456", false}, {"1234", false},
        {"1 2 3456", false}, {"12 34567", true}, {"", false}, {"12345", true},
        {"123456 12345", true}, {"1234a5", false}};
    for (const auto& [text, ergebnis] : faelle)
        EXPECT_EQ(CQString(text).enthaelt_fuenf_ziffern(), ergebnis) << text;
}

TEST_F(AusgabeDezimalzeichen, FormatiereZahl)
{
    gespeichertes_ausgabe_dezimalzeichen() = QChar(',');
    struct Fall {
        double wert;
        unsigned int n;
        const char* text;
    };
    // With n = 0 the number gets up to six significant digits, so 1234567 turns into an exponent
    // form; n = 1 gives fixed decimals. The value 99999999 yields an empty text, and the same
    // number as n acts like 0.
    const Fall faelle[] = {
        {12.5, 0, "12,5"},         {12.5, 2, "12,50"},
        {1234567.0, 0, "1,23457e+06"}, {1234567.0, 1, "1234567,0"},
        {123456789.0, 2, "1.23457e+08"}, {-123456789.0, 1, "-123456789,0"},
        {99999999.0, 3, ""},       {99999999.0, 0, ""},
        {0.5, 99999999u, "0,5"},   {0.00001, 0, "1e-05"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CQString::formatiere_zahl(f.wert, f.n), QString::fromUtf8(f.text)) << f.wert;

    gespeichertes_ausgabe_dezimalzeichen() = QChar('.');
    EXPECT_EQ(CQString::formatiere_zahl(12.5, 2), QStringLiteral("12.50"));

    gespeichertes_ausgabe_dezimalzeichen() = QChar('s');
    EXPECT_EQ(gib_ausgabe_dezimalzeichen(true), QChar('s'));
    // A stored 's' stands for the system setting: true returns it as stored, false resolves it to
    // the decimal point of the locale.
    EXPECT_EQ(gib_ausgabe_dezimalzeichen(false), QLocale::system().decimalPoint());
}

TEST(CQString, AnsiZuUnicode)
{
    char16_t* w = ansi_zu_unicode("a\xE4\x80");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w[0], u'a');
    EXPECT_EQ(w[1], u'\u00E4');
    // 0x80 is the euro sign in Windows-1252; plain Latin-1 would give U+0080.
    EXPECT_EQ(w[2], u'\u20AC');
    EXPECT_EQ(w[3], u'\0');
    // The caller owns the returned array and must release it with delete[].
    delete[] w;
}
