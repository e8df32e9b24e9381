/*
 * Pins the lookups that translate between codes, column numbers, material names, texts and years
 * of the water tables. Most tests walk a small local table of inputs and expected results and
 * stream the input, so that a failure names its row. What a lookup answers when it finds nothing
 * differs from one to the next: 99999999, 0, an empty string or a marker text. The 2013 mapping
 * keeps state between calls, so its test has to fill it first and fill it again later.
 */
#include "wasser/model/wasser_codetabellen.h"

#include "tests/support/logmitschnitt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts a comma before each number except the first, because s is still empty then. {2, 3, 4}
// becomes "2,3,4" and an empty vector becomes "", so one string comparison covers content, order
// and length.
std::string liste(const std::vector<int>& v)
{
    std::string s;
    for (int n : v) s += (s.empty() ? "" : ",") + std::to_string(n);
    return s;
}

TEST(WasserCodetabellen, SchemaJahre)
{
    EXPECT_EQ(gib_schema_startjahr(CQString("DVGW W 402 (A)")), 2011);
    EXPECT_EQ(gib_schema_startjahr(CQString("DVGW W 402 (B)")), 2013);
    // The suffix decides: without "(A)" or "(B)" there is no start year.
    EXPECT_EQ(gib_schema_startjahr(CQString("DVGW W 402")), 0);
    struct Fall {
        unsigned jahr;
        bool a, b;
    };
    // The start year itself already counts, so 2013 satisfies both schemes while 2012 lies between
    // 2011 and 2013 and satisfies A alone. 99999999 is compared like any large year and passes
    // both.
    for (const Fall& f : {Fall{2010, false, false}, Fall{2012, true, false}, Fall{2013, true, true},
                          Fall{99999999, true, true}, Fall{0, false, false}}) {
        EXPECT_EQ(ist_wasser_jahr_ab_schema_a(f.jahr), f.a) << f.jahr;
        EXPECT_EQ(ist_wasser_jahr_ab_schema_b(f.jahr), f.b) << f.jahr;
    }
}

TEST(WasserCodetabellen, Druckstufen)
{
    struct Fall {
        const char* text;
        int stufe;
    };
    // "9" and "99" both lead to 99, so the way back can give just one of them, "99". "6" has no
    // stage and ends at 99999999, with or without the leading zero.
    for (const Fall& f : {Fall{"0", 0}, Fall{"5", 5}, Fall{"9", 99}, Fall{"99", 99}, Fall{"06", 99999999},
                          Fall{"", 99999999}, Fall{"6", 99999999}})
        EXPECT_EQ(gib_wasser_druckstufe(CQString(f.text)), f.stufe) << f.text;
    EXPECT_EQ(gib_wasser_kz_druckstufe(3), CQString("3"));
    EXPECT_EQ(gib_wasser_kz_druckstufe(99), CQString("99"));
    {
        // The order matters: 99999999 must give an empty text silently, which is checked while the
        // log is still empty. Then 6, an unhandled value, gives the same empty text but adds
        // exactly one log line.
        orvesta::test::CLogMitschnitt log;
        EXPECT_EQ(gib_wasser_kz_druckstufe(99999999), CQString());
        EXPECT_TRUE(log.zeilen.isEmpty());
        EXPECT_EQ(gib_wasser_kz_druckstufe(6), CQString());
        ASSERT_EQ(log.zeilen.size(), 1);
        EXPECT_TRUE(log.zeilen[0].contains(QStringLiteral("Druckstufe: Aufzaehlungstyp nicht beruecksichigt")));
    }
    EXPECT_EQ(gib_wasser_text_druckstufe(2), CQString());
    // With 99999999 as the stage the bounds count, so 2 to 4 gives "2,3,4". An upper bound below
    // the lower one still yields the lower bound. A real stage such as 3 is returned alone and the
    // bounds are ignored.
    EXPECT_EQ(liste(gib_wasser_druckstufen_liste(99999999, 2, 4)), "2,3,4");
    EXPECT_EQ(liste(gib_wasser_druckstufen_liste(99999999, 0, -1)), "0");
    EXPECT_EQ(liste(gib_wasser_druckstufen_liste(3, 0, 5)), "3");
}

TEST(WasserCodetabellen, Pruefkategorien)
{
    EXPECT_EQ(gib_pruefkategorie_text(0), CQString("Pflicht"));
    EXPECT_EQ(gib_pruefkategorie_text(3), CQString("Statistik"));
    EXPECT_EQ(gib_pruefkategorie_text(4), CQString("?pn?"));
    EXPECT_EQ(gib_pruefkategorie_text(-1), CQString("?pn?"));
}

TEST(WasserCodetabellen, AlteSchadensortcodesInBeidenRichtungen)
{
    EXPECT_TRUE(passt_zur_netzspalte(CQString("100"), 41));
    EXPECT_TRUE(passt_zur_netzspalte(CQString("103"), 82));
    EXPECT_TRUE(passt_zur_netzspalte(CQString("180"), 253));
    EXPECT_TRUE(passt_zur_netzspalte(CQString("321"), 76));
    EXPECT_TRUE(passt_zur_netzspalte(CQString("723"), 240));
    // The two directions are not inverses. Code 180 fits column 253, yet 253 gives no code back;
    // 261 gives "630", yet 630 does not fit 261.
    EXPECT_FALSE(passt_zur_netzspalte(CQString("100"), 42));
    EXPECT_FALSE(passt_zur_netzspalte(CQString("630"), 261));
    EXPECT_EQ(gib_schadensort_zur_spalte(253, false), CQString());
    EXPECT_EQ(gib_schadensort_zur_spalte(261, false), CQString("630"));
    EXPECT_EQ(gib_schadensort_zur_spalte(81, false), CQString("380"));
    EXPECT_EQ(gib_schadensort_zur_spalte(999, false), CQString());
}

TEST(WasserCodetabellen, Dvgw2013Zuordnung)
{
    fuelle_dvgw13_zuordnung();
    struct Fall {
        const char* code;
        unsigned spalte;
    };
    for (const Fall& f : {Fall{"320", 1001}, Fall{"260", 1016}, Fall{"100", 1018}, Fall{"109", 1026},
                          Fall{"102", 1022}, Fall{"199", 1116}, Fall{"400", 1118}, Fall{"459", 1200},
                          Fall{"499", 1256}})
        EXPECT_EQ(gib_dvgw13_spalte(CQString(f.code)), f.spalte) << f.code;
    EXPECT_EQ(gib_dvgw13_schadensort(1200), CQString("459"));
    EXPECT_EQ(gib_dvgw13_schadensort(1027), CQString("???"));
    // The flag true takes the answer from the 2013 mapping, hence the same "109" that 1026 has
    // there.
    EXPECT_EQ(gib_schadensort_zur_spalte(1026, true), CQString("109"));
    // An unknown code enters the map with 0.
    EXPECT_EQ(gib_dvgw13_spalte(CQString("999")), 0u);
    // The lookup just above left "999" behind with column 0, so the reverse search for 0 now finds
    // it.
    EXPECT_EQ(gib_dvgw13_schadensort(0), CQString("999"));
    fuelle_dvgw13_zuordnung();
    EXPECT_EQ(gib_dvgw13_schadensort(0), CQString("???"));

    EXPECT_EQ(gib_dvgw13_werkstoff(1017), CQString());
    EXPECT_EQ(gib_dvgw13_werkstoff(1200), CQString("PE80"));
    EXPECT_EQ(gib_dvgw13_werkstoff(1001), CQString("HYD"));
    EXPECT_EQ(gib_dvgw13_werkstoff(1256), CQString("SONST"));
    EXPECT_EQ(gib_dvgw13_werkstoff(1258), CQString());
    // Counted in steps of two, 1026 is the fifth column from 1018 and 1130 the seventh from 1118,
    // which agrees with classes 5 and 7. The odd column 1019 has no class.
    EXPECT_EQ(gib_dvgw13_klasse(1026), CQString("5"));
    EXPECT_EQ(gib_dvgw13_klasse(1130), CQString("7"));
    EXPECT_EQ(gib_dvgw13_klasse(1004), CQString());
    EXPECT_EQ(gib_dvgw13_klasse(1019), CQString());
}

TEST(WasserCodetabellen, Werkstoffe)
{
    EXPECT_EQ(gib_werkstoff_nummer(CQString("GG")), 10);
    EXPECT_EQ(gib_werkstoff_nummer(CQString("SONST")), 100);
    // The digits tested come out one lower: "1" gives 0 and "9" gives 8. "DG" gives 0 as well, so
    // a 0 does not identify its input.
    EXPECT_EQ(gib_werkstoff_nummer(CQString("1")), 0);
    EXPECT_EQ(gib_werkstoff_nummer(CQString("9")), 8);
    EXPECT_EQ(gib_werkstoff_nummer(CQString("DG")), 0);
    struct Fall {
        int nummer;
        const char* text;
        bool gefunden;
    };
    // 1010 is 1000 plus material 10 and reads "F+Z", the material, "Summe". For 2015 the material
    // part stays empty, which leaves two blanks in the text and the flag false.
    for (const Fall& f : {Fall{2060, "H+V PE bis 1980 Summe", true}, Fall{30, "Dukt. Guss ohne K.schutz", true},
                          Fall{1010, "F+Z Graugruss Summe", true}, Fall{2015, "H+V  Summe", false},
                          Fall{1000, "", false}, Fall{2000, "", false}, Fall{15, "", false}}) {
        // Starting from the opposite value makes the test fail if the function does not write the
        // flag.
        bool gefunden = !f.gefunden;
        EXPECT_EQ(gib_werkstoff_text(f.nummer, gefunden), CQString(f.text)) << f.nummer;
        EXPECT_EQ(gefunden, f.gefunden) << f.nummer;
    }
    // The group is the leading digit, 4 for "459"; a letter in front or an empty code gives
    // 99999999.
    EXPECT_EQ(gib_schadensort_gruppe(CQString("459")), 4);
    EXPECT_EQ(gib_schadensort_gruppe(CQString("x1")), 99999999);
    EXPECT_EQ(gib_schadensort_gruppe(CQString()), 99999999);
}

}  // namespace
