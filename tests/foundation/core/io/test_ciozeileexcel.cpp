/*
 * Checks a line of separated values that is taken apart, read by index, changed and written back.
 * lese_zeile splits at semicolons and understands quotation marks; zerlege takes a separator of
 * the caller's choice and is also checked for the position of its parts. Both replace the elements
 * held before, so one object can be used for several lines. The object also keeps a map from
 * column index to heading, which lese_spalten fills separately from the elements.
 */
#include "foundation/core/cfehler.h"
#include "foundation/core/io/ciozeileexcel.h"
#include "tests/foundation/core/io/meldungsfaenger.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> elemente(const CIOZeileExcel& z)
{
    std::vector<std::string> v;
    for (int i = 0; i < z.gib_anzahl(); ++i) v.push_back(z.gib_element(static_cast<unsigned>(i), true));
    return v;
}

using Liste = std::vector<std::string>;

}  // namespace

TEST(CIOZeileExcel, Zerlegen)
{
    struct Fall { const char* zeile; bool trimmen; Liste erwartet; };
    // Without trimming, blanks at the start and blanks and carriage return at the end of the whole
    // line still go, while those next to an inner separator stay. Quotation marks protect a
    // semicolon and are dropped; text behind the closing mark is appended, as in "b;cx". A mark
    // without a partner is ordinary text, so its semicolon separates. An empty element in the
    // middle counts, but a final semicolon opens no further one.
    const Fall faelle[] = {
        {"   ", true, {}},
        {"  schluessel ;  wert \r", true, {"schluessel", "wert"}},
        {"  schluessel ;  wert \r", false, {"schluessel ", "  wert"}},
        {"a;\"b;c\";d", false, {"a", "b;c", "d"}},
        {"\"b;c\"  ;d", true, {"b;c", "d"}},
        {"\"b;c\"x;d", false, {"b;cx", "d"}},
        {"\"ohne ende;x", false, {"\"ohne ende", "x"}},
        {"a;;b;", false, {"a", "", "b"}},
        {"a;\t ;b", true, {"a", "", "b"}},
        {"\ta\t;b", true, {"a", "b"}},
    };
    for (const Fall& f : faelle) {
        CIOZeileExcel z;
        EXPECT_TRUE(z.lese_zeile(f.zeile, f.trimmen));
        EXPECT_EQ(elemente(z), f.erwartet) << f.zeile;
    }
}

TEST(CIOZeileExcel, GibElementPruefen)
{
    CIOZeileExcel z;
    z.lese_zeile("   ", true);
    try {
        z.gib_element(0, true);
        FAIL();
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_typ(), E_FATALER_FEHLER);
        // A line of blanks has no elements at all, which gets its own text because no index range
        // could be named.
        EXPECT_EQ(f.gib_text(), "Es sind keine Elemente enthalten!");
        EXPECT_EQ(f.gib_methode(), "gib_element");
        EXPECT_EQ(gib_klassenname(f.gib_klasse()), "CIOZeileExcel");
    }
    z.lese_zeile("a;b;c", false);
    try {
        z.gib_element(3, true);
        FAIL();
    } catch (const CFehler& f) {
        EXPECT_EQ(f.gib_text(), "Index 3 nicht zulaessig! Erlaubter Indexbereich: 0 bis 2");
    }
    // Without the check a bad index gives an empty text instead of an exception.
    EXPECT_EQ(z.gib_element(3, false), "");
}

TEST(CIOZeileExcel, GetypteElemente)
{
    CIOZeileExcel z;
    z.lese_zeile("12;2.5;ja;1;text", true);
    int i = 0;
    double d = 0;
    bool b = false;
    EBool eb = E_NEIN;
    std::string s;
    EXPECT_TRUE(z.gib_element(0, i, true));
    EXPECT_EQ(i, 12);
    EXPECT_TRUE(z.gib_element(1, d, true));
    EXPECT_DOUBLE_EQ(d, 2.5);
    EXPECT_TRUE(z.gib_element(2, b, true));
    EXPECT_TRUE(b);
    EXPECT_TRUE(z.gib_element(3, eb, true));
    EXPECT_EQ(eb, E_JA);
    EXPECT_TRUE(z.gib_element(4, s, true));
    EXPECT_EQ(s, "text");

    // A bad index with pruefen: false, value unchanged.
    i = 77;
    EXPECT_FALSE(z.gib_element(9, i, true));
    EXPECT_EQ(i, 77);
    // Without pruefen the empty element converts to the not-set value.
    EXPECT_TRUE(z.gib_element(9, i, false));
    EXPECT_EQ(i, 99999999);
}

TEST(CIOZeileExcel, ZerlegeMitBeliebigemTrenner)
{
    CIOZeileExcel z;
    EXPECT_EQ(z.zerlege("ab--c--", "--"), 3);
    // Here a separator at the end does open an empty last element, unlike in lese_zeile.
    EXPECT_EQ(elemente(z), (Liste{"ab", "c", ""}));
    EXPECT_EQ(z.gib_anfang(1), 4u);
    EXPECT_EQ(z.gib_laenge(1), 1u);
    // The end is exclusive: "c" starts at 4, has length 1 and ends at 5. The empty last element
    // starts at 7, the length of the text.
    EXPECT_EQ(z.gib_ende(1), 5u);
    EXPECT_EQ(z.gib_anfang(2), 7u);
    EXPECT_EQ(z.gib_laenge(2), 0u);
    // There is no element 3; a position asked for outside the range is 0.
    EXPECT_EQ(z.gib_anfang(3), 0u);

    EXPECT_EQ(z.zerlege("", ";"), 0);
    // An empty separator cannot split, so the text stays one element of length 3.
    EXPECT_EQ(z.zerlege("a;b", ""), 1);
    EXPECT_EQ(z.gib_laenge(0), 3u);

    // Positions count characters.
    EXPECT_EQ(z.zerlege("äö;ü", ";"), 2);
    EXPECT_EQ(z.gib_anfang(1), 3u);
    EXPECT_EQ(z.gib_laenge(0), 2u);
}

TEST(CIOZeileExcel, SetzeElementUndText)
{
    CIOZeileExcel z;
    z.setze_element(4, "e");
    EXPECT_EQ(z.gib_anzahl(), 5);
    // Setting index 4 creates the elements before it as empty ones, hence the four separators.
    EXPECT_EQ(z.gib_text(), ";;;;e");
    z.setze_element(0, 7);
    z.setze_element(1, 8u);
    z.setze_element(2, 1.5);
    EXPECT_EQ(z.gib_text(), "7;8;1.500000;;e");
    z.setze_element(1, 99999999);
    EXPECT_EQ(z.gib_element(1, true), "-");
}

TEST(CIOZeileExcel, EntferneLeereAmEnde)
{
    CIOZeileExcel z;
    z.lese_zeile("a;;b;;", false);
    z.setze_element(5, "");
    z.entferne_leere_am_ende();
    // Just the tail is removed. The empty element at index 1 has to stay, or "b" would move to
    // another column.
    EXPECT_EQ(elemente(z), (Liste{"a", "", "b"}));
    CIOZeileExcel leer;
    leer.setze_element(2, "");
    leer.entferne_leere_am_ende();
    EXPECT_EQ(leer.gib_anzahl(), 0);
}

TEST(CIOZeileExcel, SchreibeMitAnfuehrungszeichen)
{
    CIOZeileExcel z;
    z.setze_element(0, "a b");
    z.setze_element(1, " x");
    z.setze_element(2, "y;z");
    z.setze_element(3, "");
    z.setze_element(4, "w ");
    z.setze_element(5, "q\"q");
    std::ostringstream aus;
    z.schreibe(aus);
    // Quotation marks are added where reading would otherwise change the value: at a blank on
    // either end or a semicolon inside. Inner blanks, a single inner mark and empty elements are
    // written as they are.
    EXPECT_EQ(aus.str(), "a b;\" x\";\"y;z\";;\"w \";q\"q\n");
}

TEST(CIOZeileExcel, LeseSpalten)
{
    CIOZeileExcel z;
    z.gib_spalten()[1] = "alt1";
    z.gib_spalten()[3] = "alt3";
    z.gib_spalten()[7] = "bleibt";
    EXPECT_TRUE(z.lese_spalten("a;b;c;d;e"));
    EXPECT_EQ(z.gib_spalten().at(1), "b");
    EXPECT_EQ(z.gib_spalten().at(3), "d");
    EXPECT_EQ(z.gib_spalten().at(7), "bleibt");
    // The keys present beforehand select the columns. Headings 1 and 3 are replaced, 0, 2 and 4
    // are not added, and 7 keeps its text because the line has five columns.
    EXPECT_EQ(z.gib_spalten().size(), 3u);
    // The heading line does not remain behind as data elements.
    EXPECT_EQ(z.gib_anzahl(), 0);
}

TEST(CIOZeileExcel, KopieOhneSpalten)
{
    CIOZeileExcel z;
    z.zerlege("a,b", ",");
    z.gib_spalten()[0] = "x";
    CIOZeileExcel k(z);
    EXPECT_EQ(k.gib_anzahl(), 2);
    EXPECT_EQ(k.gib_anfang(1), 2u);
    // Elements and their positions are copied, the column map is not; a copy that needs headings
    // must be given its own.
    EXPECT_TRUE(k.gib_spalten().empty());
}

TEST(CIOZeileExcel, Ausgabe)
{
    CIOZeileExcel z;
    z.lese_zeile("a;b", false);
    std::ostringstream aus;
    z.ausgabe(aus);
    EXPECT_EQ(aus.str(), "a***\nb***\n");
}
