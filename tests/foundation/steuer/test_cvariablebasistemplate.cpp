/*
 * Pins how the typed variable template turns values into text and back: parsing with and without
 * range checks, display, fixed width and database forms, taking a value over from another
 * variable, tolerant comparison and unit conversion. A test builds a descriptor with
 * probe_beschreiber, hands its address to a CProbeVariable and may change limits, decimals or
 * length afterwards, so the descriptor has to outlive the variable. Not set is an ordinary value
 * of the type: 99999999 for numbers, E_NICHT_GESETZT for EBool, the empty string for text. The
 * tests follow that value through the conversions, since it must neither be checked against limits
 * nor written out as a number.
 */
#include "probevariable.h"

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <limits>

namespace {

using CTypisiertTest = orvesta::test::ImTempVerzeichnis;

}  // namespace

TEST_F(CTypisiertTest, EBoolAusText)
{
    auto beschr = probe_beschreiber<EBool>("Schalter");
    CProbeVariable<EBool> v(&beschr);
    const struct {
        const char* text;
        EBool wert;
    } faelle[] = {{"ja", E_JA}, {"JA", E_JA}, {"False", E_NEIN}, {"nein", E_NEIN},
                  {"1", E_JA}, {"0", E_NEIN}, {"TRUE", E_JA}, {"", E_NICHT_GESETZT}};
    // Case does not matter for the words, and an empty text clears the variable instead of
    // raising, even with the second argument true.
    for (const auto& fall : faelle) {
        v.setze_wert_str(fall.text, true);
        EXPECT_EQ(v.fwert, fall.wert) << fall.text;
    }
    // Start from a set value so that the check after the catch can show that a refused text leaves
    // it alone. The error comes although the second argument is false, so for EBool that argument
    // does not switch off the check of the word itself.
    v.fwert = E_JA;
    try {
        v.setze_wert_str("yes", false);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_EINGABEFEHLER);
        EXPECT_EQ(f.gib_methode(), "setze_wert_str");
        EXPECT_EQ(f.gib_text(), "yes ist unzulaessiger Wert fuer boolsche Variable");
    }
    EXPECT_EQ(v.fwert, E_JA);
}

TEST_F(CTypisiertTest, GanzzahlenAusText)
{
    auto beschr = probe_beschreiber<int>("Anzahl");
    CProbeVariable<int> v(&beschr);
    const struct {
        const char* text;
        int wert;
    } faelle[] = {{"12abc", 12}, {"abc", 0}, {"", 99999999}, {"-7", -7}, {"  42", 42}};
    // Parsing takes the leading number and drops the rest, so "12abc" gives 12 and "abc" gives 0
    // without an error. The empty text is a case of its own and gives not set, not 0.
    for (const auto& fall : faelle) {
        v.setze_wert_str(fall.text, false);
        EXPECT_EQ(v.fwert, fall.wert) << fall.text;
    }

    auto ubeschr = probe_beschreiber<unsigned int>("Zaehler");
    CProbeVariable<unsigned int> u(&ubeschr);
    // With the second argument false the minus wraps around: -1 becomes 2^32 - 1 = 4294967295.
    // With true the sign is refused before anything is assigned, which is why the 3 set below
    // survives.
    u.setze_wert_str("-1", false);
    EXPECT_EQ(u.fwert, 4294967295u);
    u.fwert = 3;
    try {
        u.setze_wert_str("-5", true);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_text(), "Wert -5 darf nicht negativ sein");
    }
    EXPECT_EQ(u.fwert, 3u);
}

TEST_F(CTypisiertTest, GrenzenBeimSetzenAusText)
{
    auto beschr = probe_beschreiber<int>("Stufe");
    beschr.funtergrenze = 1;
    beschr.fobergrenze = 10;
    CProbeVariable<int> v(&beschr, 5);
    // Both limits are inclusive: 10 and 1 are accepted further down, 11 and 0 are refused. The
    // check runs before the assignment, so the start value 5 is still there after two failed
    // attempts.
    try {
        v.setze_wert_str("11", true);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_EINGABEFEHLER);
        EXPECT_EQ(f.gib_text(), "Wert 11 ist zu gross - Obergrenze = 10");
    }
    try {
        v.setze_wert_str("0", true);
        FAIL() << "kein Fehler";
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_text(), "Wert 0 ist zu klein - Untergrenze = 1");
    }
    EXPECT_EQ(v.fwert, 5);
    v.setze_wert_str("10", true);
    EXPECT_EQ(v.fwert, 10);
    v.setze_wert_str("1", true);
    EXPECT_EQ(v.fwert, 1);
    // Not set is 99999999 and thus far above the upper limit of 10, yet it has to pass, or a
    // limited variable could not be cleared from text.
    v.setze_wert_str("", true);
    EXPECT_EQ(v.fwert, 99999999);
    // The second argument false skips the limits, so 11 is stored.
    v.setze_wert_str("11", false);
    EXPECT_EQ(v.fwert, 11);

    auto ubeschr = probe_beschreiber<unsigned int>("Zaehler");
    ubeschr.fobergrenze = 100;
    CProbeVariable<unsigned int> u(&ubeschr, 1);
    EXPECT_THROW(u.setze_wert_str("101", true), CFehler);
    EXPECT_EQ(u.fwert, 1u);
}

TEST_F(CTypisiertTest, DoubleAusText)
{
    auto beschr = probe_beschreiber<double>("Laenge");
    CProbeVariable<double> v(&beschr, 2.5);
    // 2.5000001 differs from 2.5 by a ten-millionth and counts as the same value, so the write
    // counter stays at 0.
    v.setze_wert_str("2.5000001", true);
    EXPECT_EQ(v.fschreibzugriffe, 0);
    v.setze_wert_str("3.25", true);
    EXPECT_DOUBLE_EQ(v.fwert, 3.25);
    v.setze_wert_str("", true);
    EXPECT_EQ(v.fwert, 99999999.0);

    // The separator is state outside the variable. It is put back before the next expectation,
    // because the "10.5" below is written with a point again.
    setze_dezimal_trennzeichen(',');
    v.setze_wert_str("2,5", false);
    const double gelesen = v.fwert;
    setze_dezimal_trennzeichen('.');
    EXPECT_DOUBLE_EQ(gelesen, 2.5);

    // The variable reads its descriptor at the time of the call, so a limit set after construction
    // already applies to this one.
    beschr.fobergrenze = 10.0;
    EXPECT_THROW(v.setze_wert_str("10.5", true), CFehler);
    EXPECT_DOUBLE_EQ(v.fwert, 2.5);
}

TEST(CTypisiert, TextformenLeerUndBelegt)
{
    auto ib = probe_beschreiber<int>("i");
    auto bb = probe_beschreiber<EBool>("b");
    auto sb = probe_beschreiber<std::string>("s");
    CProbeVariable<int> i(&ib);
    CProbeVariable<EBool> b(&bb);
    CProbeVariable<std::string> s(&sb);
    std::string t;

    // Not set has a different text per method: empty for the value, "---" for display, "-" for the
    // direct form. EBool departs from this, giving "Nein" directly but an empty raw text.
    EXPECT_EQ(i.gib_wert_str(t), "");
    EXPECT_EQ(i.gib_anzeige_str(t), "---");
    EXPECT_EQ(i.gib_wert_direkt_str(t), "-");
    EXPECT_EQ(b.gib_wert_direkt_str(t), "Nein");
    EXPECT_EQ(s.gib_anzeige_str(t), "---");
    EXPECT_EQ(b.gib_wert_roh_str(t), "");

    i.fwert = 42;
    b.fwert = E_JA;
    s.fwert = "abc";
    EXPECT_EQ(i.gib_wert_str(t), "42");
    EXPECT_EQ(i.gib_anzeige_str(t), "42");
    EXPECT_EQ(b.gib_wert_str(t), "Ja");
    EXPECT_EQ(b.gib_anzeige_str(t), "Ja");
    EXPECT_EQ(s.gib_wert_str(t), "abc");
    b.fwert = E_NEIN;
    EXPECT_EQ(b.gib_wert_str(t), "Nein");
}

TEST(CTypisiert, DoubleTextformen)
{
    auto beschr = probe_beschreiber<double>("x");
    beschr.fnachkomma_kurz = 5;
    beschr.fnachkomma_lang = 2;
    CProbeVariable<double> v(&beschr, 3.14159265);
    std::string t;
    // fnachkomma_kurz governs gib_wert_str and fnachkomma_lang the display with a width, hence
    // five decimals here and two in the next line. A width of 0 leaves no room and gives
    // asterisks.
    EXPECT_EQ(v.gib_wert_str(t), "3.14159");
    EXPECT_EQ(v.gib_anzeige_str(t, 0, 8), "3.14");
    EXPECT_EQ(v.gib_anzeige_str(t, 0, 0), "***");
    beschr.fnachkomma_kurz = 0;
    EXPECT_EQ(v.gib_wert_str(t), "3");
    v.fwert = 99999999.0;
    EXPECT_EQ(v.gib_wert_str(t), "");
    EXPECT_EQ(v.gib_anzeige_str(t), "---");
}

TEST(CTypisiert, FesteBreite)
{
    const struct {
        double wert;
        unsigned breite;
        int nachkomma;
        const char* text;
    } faelle[] = {
        {123456789.0, 8, 2, "***"}, {-3.14159, 8, 2, "-3.14"}, {3.0, 0, 2, "***"},
        {99999999.0, 8, 2, "---"},  {3.14159, 4, 3, "3.14"},   {12.5, 3, 2, "12"},
        {1e9, 99, 2, "***"},        {-5.0, 1, 2, "***"},       {2.5, 99999999, 3, "2.500"},
        {1e96, 99999999, 2, "UEB"},
    };
    // Decimals are given up before the number is: 3.14159 with three decimals needs five places,
    // so width 4 yields "3.14". 12.5 in three places yields "12", without a dangling point. If the
    // whole part does not fit, as with -5 in one place, the result is "***". A width of 99999999
    // means no limit, where 2.5 keeps its three decimals but 1e96 gives "UEB".
    for (const auto& fall : faelle) {
        EXPECT_EQ(gib_festbreite_str(fall.wert, fall.breite, fall.nachkomma), fall.text)
            << fall.wert << " " << fall.breite;
    }
    // Without limit a large negative number is written whole.
    const std::string lang = gib_festbreite_str(-1e200, 99999999, 2);
    // The double nearest to 1e200 lies slightly below it and so has 200 digits before the point,
    // not 201. With the sign and ".00" that makes 1 + 200 + 3 = 204.
    EXPECT_EQ(lang.size(), 204u);
    EXPECT_EQ(lang.front(), '-');
    EXPECT_EQ(lang.substr(lang.size() - 3), ".00");
}

TEST_F(CTypisiertTest, Datenbanktexte)
{
    auto ib = probe_beschreiber<int>("i");
    auto db = probe_beschreiber<double>("d");
    auto bb = probe_beschreiber<EBool>("b");
    auto sb = probe_beschreiber<std::string>("s", 255);
    auto ub = probe_beschreiber<unsigned int>("u");
    CProbeVariable<int> i(&ib);
    CProbeVariable<double> d(&db);
    CProbeVariable<EBool> b(&bb);
    CProbeVariable<std::string> s(&sb);
    CProbeVariable<unsigned int> u(&ub);
    std::string t;

    EXPECT_EQ(i.gib_db_string(t), "NULL");
    EXPECT_EQ(d.gib_db_string(t), "NULL");
    EXPECT_EQ(b.gib_db_string(t), "NULL");
    EXPECT_EQ(s.gib_db_string(t), "NULL");
    EXPECT_EQ(u.gib_db_string(t), "NULL");

    i.fwert = -12;
    u.fwert = 4000000000u;
    b.fwert = E_JA;
    // Infinity has no SQL literal and is written as NULL, just like not set.
    d.fwert = std::numeric_limits<double>::infinity();
    s.fwert = "a\"b";
    EXPECT_EQ(i.gib_db_string(t), "-12");
    EXPECT_EQ(u.gib_db_string(t), "4000000000");
    EXPECT_EQ(b.gib_db_string(t), "1");
    EXPECT_EQ(d.gib_db_string(t), "NULL");
    EXPECT_EQ(s.gib_db_string(t), "'a\"b'");
    // Trailing blanks are cut and a single quote is doubled, whereas the double quote above passes
    // unchanged inside the single quotes.
    s.fwert = "O'Neil  ";
    EXPECT_EQ(s.gib_db_string(t), "'O''Neil'");
    d.fwert = 0.25;
    EXPECT_EQ(d.gib_db_string(t), "0.25");
    // A value outside the enumeration must raise instead of reaching the database as some number.
    b.fwert = static_cast<EBool>(7);
    EXPECT_THROW(b.gib_db_string(t), CFehler);

    EXPECT_EQ(s.gib_db_typ(t), "char(255)");
    // The length comes from the descriptor: 255 gives char(255), 0 means unlimited and gives text.
    sb.flaenge = 0;
    EXPECT_EQ(s.gib_db_typ(t), "text");
    EXPECT_EQ(u.gib_db_typ(t), "int");
    EXPECT_EQ(d.gib_db_typ(t), "double");
    EXPECT_EQ(b.gib_db_typ(t), "bool");
}

// The bound form carries the text unchanged (no backslashes, no quotes) and
// the not-set value as a null value.
TEST_F(CTypisiertTest, DatenbankwerteZumBinden)
{
    auto ib = probe_beschreiber<int>("i");
    auto bb = probe_beschreiber<EBool>("b");
    auto sb = probe_beschreiber<std::string>("s", 5);
    CProbeVariable<int> i(&ib);
    CProbeVariable<EBool> b(&bb);
    CProbeVariable<std::string> s(&sb);

    EXPECT_TRUE(i.gib_db_wert().isNull());
    EXPECT_TRUE(b.gib_db_wert().isNull());
    EXPECT_TRUE(s.gib_db_wert().isNull());

    i.fwert = -12;
    b.fwert = E_NEIN;
    // After the C++ escapes this is a, quote, backslash, double quote, b and a tail. The
    // descriptor's length of 5 cuts the tail and leaves those characters as they are.
    s.fwert = "a'\\\"b;xyz  ";
    EXPECT_EQ(i.gib_db_wert(), QVariant(-12));
    EXPECT_EQ(b.gib_db_wert(), QVariant(0));
    EXPECT_EQ(s.gib_db_wert().toString(), QString::fromUtf8("a'\\\"b"));
    // The length counts characters, not bytes: the five that remain take 4 * 2 + 3 = 11 bytes in
    // UTF-8, and none of them is split.
    s.fwert = "äöüß€xx";
    EXPECT_EQ(s.gib_db_wert().toString(), QString::fromUtf8("äöüß€"));
    b.fwert = static_cast<EBool>(7);
    EXPECT_THROW(b.gib_db_wert(), CFehler);
}

TEST(CTypisiert, DbTextVorbereitung)
{
    // Quote, semicolon, slash, backslash and backtick get a backslash in front, and trailing
    // blanks and line ends are removed. A length of 0 and one of 99999999 both leave the text
    // uncut.
    EXPECT_EQ(bereite_db_text_vor("a'b;c  \r", 0), "a\\'b\\;c");
    EXPECT_EQ(bereite_db_text_vor("x/y\\z`", 99999999), "x\\/y\\\\z\\`");
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the escape before it. The two-byte character gets one backslash in front, not one per byte.
    EXPECT_EQ(bereite_db_text_vor("a\xC2\xB4" "b", 0), "a\\\xC2\xB4" "b");
    // The length counts characters.
    EXPECT_EQ(bereite_db_text_vor("\xC3\xA4\xC3\xB6\xC3\xBC", 2), "\xC3\xA4\xC3\xB6");
}

TEST(CTypisiert, UebernahmeUndKopie)
{
    auto ib = probe_beschreiber<int>("i");
    auto sb = probe_beschreiber<std::string>("s");
    CProbeVariable<int> ziel(&ib, 4);
    CProbeVariable<int> leer(&ib);
    CProbeVariable<int> gleich(&ib, 4);
    CProbeVariable<int> anders(&ib, 9);
    CProbeVariable<std::string> text(&sb, "x");

    // The second argument true makes an unset source count as no change; with false, further down,
    // the same source clears the target. The return value tells whether the target changed, so an
    // equal value gives false, and so does a source of another type.
    EXPECT_FALSE(ziel.uebernehme_aenderung(leer, true));
    EXPECT_EQ(ziel.fwert, 4);
    EXPECT_FALSE(ziel.uebernehme_aenderung(gleich, false));
    EXPECT_FALSE(ziel.uebernehme_aenderung(text, false));
    EXPECT_TRUE(ziel.uebernehme_aenderung(anders, true));
    EXPECT_EQ(ziel.fwert, 9);
    EXPECT_TRUE(ziel.uebernehme_aenderung(leer, false));
    EXPECT_EQ(ziel.fwert, 99999999);

    // kopiere_wert needs the same value type but copies not set as well, while uebernehme_wert
    // refuses an unset source.
    EXPECT_FALSE(ziel.kopiere_wert(text));
    EXPECT_TRUE(ziel.kopiere_wert(anders));
    EXPECT_EQ(ziel.fwert, 9);
    EXPECT_TRUE(ziel.kopiere_wert(leer));
    EXPECT_EQ(ziel.fwert, 99999999);

    EXPECT_FALSE(ziel.uebernehme_wert(leer));
    EXPECT_TRUE(ziel.uebernehme_wert(anders));
    EXPECT_TRUE(ziel.ist_gleich(anders));
    EXPECT_FALSE(ziel.ist_gleich(text));
}

TEST(CTypisiert, DoubleVergleicheMitToleranz)
{
    auto db = probe_beschreiber<double>("d");
    CProbeVariable<double> a(&db, 100.0);
    CProbeVariable<double> b(&db, 100.005);
    // The two values are 0.005 apart, which is inside a tolerance of 0.01 and outside one of
    // 0.001.
    EXPECT_TRUE(a.ist_gleich(b, 0.01));
    EXPECT_FALSE(a.ist_gleich(b, 0.001));
    // Within 0.01 percent nothing is taken over.
    EXPECT_FALSE(a.uebernehme_aenderung(b, false));
    // A double close to 99999999 is still recognised as not set, so the test for empty is no exact
    // comparison.
    CProbeVariable<double> c(&db, 99999999.0005);
    EXPECT_TRUE(c.ist_leer());
}

TEST_F(CTypisiertTest, KlassenUndNullwerte)
{
    auto ib = probe_beschreiber<int>("i");
    auto sb = probe_beschreiber<std::string>("s");
    CProbeVariable<int> i(&ib);
    CProbeVariable<std::string> s(&sb);
    // The instantiations share one class id, so the id does not reveal the value type.
    EXPECT_EQ(i.gib_klassen_id(), s.gib_klassen_id());
    EXPECT_EQ(gib_klassenname(i.gib_klassen_id()), "CVariableBasisTemplate");
    EXPECT_TRUE(i.ist_typ(CVariableBasis::klassen_id()));
    EXPECT_TRUE(i.ist_typ(CBasis::klassen_id()));
    EXPECT_TRUE(i.ist_typisiert());
    // Numeric types have a zero; text and EBool have none and raise instead of inventing one.
    EXPECT_EQ(CVariableBasisTemplate<int>::gib_wertnull(), 0);
    EXPECT_EQ(CVariableBasisTemplate<double>::gib_wertnull(), 0.0);
    EXPECT_THROW(CVariableBasisTemplate<std::string>::gib_wertnull(), CFehler);
    EXPECT_THROW(CVariableBasisTemplate<EBool>::gib_wertnull(), CFehler);
    // A float cannot hold 99999999 and rounds it to 100000000, so the comparison needs the float
    // literal.
    EXPECT_EQ(CVariableBasisTemplate<float>::gib_wertleer(), 99999999.0f);
}

TEST(CTypisiert, RechnungInEinheit)
{
    // Not set must come through unscaled, or it would turn into an ordinary number. Equal units
    // and text are passed on unchanged too.
    EXPECT_EQ(CVariableBasisTemplate<int>::rechne_in_einheit(99999999, EH_KV, EH_V), 99999999);
    EXPECT_EQ(CVariableBasisTemplate<int>::rechne_in_einheit(7, EH_KV, EH_KV), 7);
    EXPECT_EQ(CVariableBasisTemplate<std::string>::rechne_in_einheit("x", EH_KV, EH_V), "x");
    const double faktor = gib_umrechnungsfaktor(EH_KV, EH_V, true);
    EXPECT_DOUBLE_EQ(CVariableBasisTemplate<double>::rechne_in_einheit(1.5, EH_KV, EH_V), 1.5 * faktor);
}
