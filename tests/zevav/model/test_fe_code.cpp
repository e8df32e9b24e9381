/*
 * Checks the tables behind the fault location codes and both directions of CVDNFehlerort:
 * gib_vdn_code composes a code from ltg and t1 to t4, and setze_vdn_code splits a code into them.
 * The rules depend on the customer version and on the mode, voltage group and network schema of
 * the owning fault, so the table rows set these first. In customer versions 23 and 43 the stored
 * text takes the place of the numbers. Further tests cover the questions about code families, the
 * need for an EDFS code and the choice of catalogue.
 */
#include "tests/zevav/model/fe_testhilfe.h"
#include "zevav/model/fortcodes.h"

#include "foundation/core/cfehler.h"

#include <gtest/gtest.h>

#include <string>

using namespace fe_test;

namespace {

class FeCode : public FeTest {};

// One set of the numbers a code is made of. NG means not set and differs from 0: t3 = 0 is a real
// entry and gives the 1 in "M01".
struct SZahlen {
    int ltg = NG, t1 = NG, t2 = NG, t3 = NG, t4 = NG;
};

void setze(CVDNFehlerort& fe, const SZahlen& z)
{
    fe.setze_ltg(z.ltg);
    fe.setze_t1(z.t1);
    fe.setze_t2(z.t2);
    fe.setze_t3(z.t3);
    fe.setze_t4(z.t4);
}

}  // namespace

TEST(FortCodes, Tabellen)
{
    EXPECT_EQ(gib_vdn_fort_art(NG), "   ");
    EXPECT_EQ(gib_vdn_fort_art(21), "???");
    for (int ltg = 1; ltg <= 58; ++ltg) {
        const std::string code = gib_vdn_fort_art(ltg);
        if (code != "???") {
            EXPECT_EQ(gib_vdn_fort_art(code), ltg) << code;
        }
    }
    EXPECT_EQ(gib_vdn_fort_art("006"), 34);
    EXPECT_EQ(gib_vdn_fort_art("008"), 36);
    EXPECT_EQ(gib_vdn_fort_art("03a"), NG);
    EXPECT_EQ(gib_vdn_fort_art("03A "), NG);
    // A character that stands twice gives its first number.
    EXPECT_EQ(gib_vdn_fort_stationselement("5"), 4);
    EXPECT_EQ(gib_vdn_fort_stationselement("8"), 7);
    EXPECT_EQ(gib_vdn_fort_stationselement("AB"), NG);
    EXPECT_EQ(gib_vdn_fort_stationselement(""), NG);
    EXPECT_EQ(gib_vdn_fort_murvask("M"), 22);
    EXPECT_EQ(gib_vdn_fort_stationstyp(NG), " ");
    EXPECT_THROW(gib_vdn_fort_stationstyp(7), CFehler);
    EXPECT_THROW(gib_vdn_fort_stationsisolierung(0), CFehler);
    EXPECT_THROW(gib_vdn_fort_stationselement(22), CFehler);
    EXPECT_THROW(gib_vdn_fort_murvask(0), CFehler);
    EXPECT_EQ(gib_vdn_ausfallart(100000003), "4");
    EXPECT_EQ(gib_vdn_ausfallart("F"), 100000010);
    EXPECT_THROW(gib_vdn_ausfallart("X"), CFehler);
    EXPECT_EQ(gib_vdn_ausfallart(100000011), "Z");
    EXPECT_THROW(gib_vdn_ausfallart(100000012), CFehler);
    EXPECT_EQ(gib_vdn_fort_ursache(16), "90");
    EXPECT_EQ(gib_vdn_fort_ursache("44"), 9);
    EXPECT_EQ(gib_vdn_fort_ursache("45"), 100000000);
}

TEST_F(FeCode, Zusammensetzung)
{
    struct Fall {
        unsigned kunde;
        int modus, netzschema;
        SZahlen z;
        const char* code;
    };
    // The same numbers give different texts: ltg 4 with t4 1 is "03A" for customer 0 in mode 1,
    // "3A1" in mode 4 and for customer 2, and "031" for customer 16. Customer 20 gives "371" with
    // network schema 0 but "3A1" with schema 1. For customer 17 t3 and t4 choose the middle
    // character together: t4 9 gives "3SL" with t3 4 but "37L" with t3 3.
    const Fall faelle[] = {
        {0, 1, -1, {NG, 15, 2, 0, NG}, "M01"},
        {0, 1, -1, {NG, 6, NG, NG, NG}, "E  "},
        {0, 1, -1, {4, NG, NG, NG, 1}, "03A"},
        {0, 1, -1, {21, NG, NG, NG, NG}, "???"},
        {0, 4, -1, {4, NG, NG, NG, 1}, "3A1"},
        {0, 4, -1, {2, NG, NG, NG, 1}, "010"},
        {2, 1, -1, {4, NG, NG, NG, 1}, "3A1"},
        {2, 1, -1, {2, NG, NG, NG, 3}, "013"},
        {2, 1, -1, {19, NG, NG, NG, 3}, "900"},
        {20, 1, 0, {4, NG, NG, NG, 1}, "371"},
        {20, 1, 0, {4, NG, NG, NG, 6}, "306"},
        {20, 1, 0, {4, NG, NG, NG, 9}, "38A"},
        {20, 1, -1, {4, NG, NG, NG, 10}, "38B"},
        {20, 1, 1, {4, NG, NG, NG, 1}, "3A1"},
        {16, 1, -1, {4, NG, NG, NG, 1}, "031"},
        {16, 1, -1, {2, NG, NG, NG, 3}, "013"},
        {16, 1, -1, {2, NG, NG, NG, NG}, "010"},
        {16, 1, -1, {19, NG, NG, NG, 3}, "900"},
        {17, 1, 0, {3, NG, NG, 4, 2}, "3BL"},
        {17, 1, 0, {3, NG, NG, 4, 17}, "35L"},
        {17, 1, 0, {3, NG, NG, 4, 9}, "3SL"},
        {17, 1, 0, {3, NG, NG, 2, 7}, "39L"},
        {17, 1, 0, {3, NG, NG, 2, 5}, "35L"},
        {17, 1, 0, {3, NG, NG, 3, 9}, "37L"},
        {17, 1, 0, {3, NG, NG, 3, 10}, "38L"},
        {17, 1, 0, {3, NG, NG, 3, 1}, "39L"},
        {17, 1, 0, {3, NG, NG, 0, 10}, "3IL"},
        {17, 1, 0, {3, NG, NG, 0, 1}, "3SL"},
        {17, 1, 1, {5, NG, NG, NG, 2}, "3B2"},
        {1, 1, -1, {4, NG, NG, NG, 1}, "03A"},
    };
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        CVDNFehlerort fe(&stoerung(f.modus, 1, f.netzschema));
        setze(fe, f.z);
        EXPECT_EQ(fe.gib_vdn_code(), f.code) << f.kunde << " " << f.code;
    }
    // Without numbers, and in customer version 43, the stored text.
    CVDNFehlerort frei(std::string("abc"));
    EXPECT_EQ(frei.gib_vdn_code(), "abc");
    kunde(43);
    frei.setze_ltg(2);
    EXPECT_EQ(frei.gib_vdn_code(), "abc");
}

TEST_F(FeCode, ZusammensetzungFehler)
{
    CVDNFehlerort fe(&stoerung(1));
    // Each row spoils one place of 15, 2, 0, which composes to "M01": first t1, then t2, then t3.
    for (const SZahlen& z : {SZahlen{NG, 7, 2, 0, NG}, SZahlen{NG, 15, 1, 0, NG}, SZahlen{NG, 15, 2, 30, NG}}) {
        setze(fe, z);
        EXPECT_THROW(fe.gib_vdn_code(), CFehler);
    }
    kunde(2);
    setze(fe, {4, NG, NG, NG, 40});
    try {
        fe.gib_vdn_code();
        ADD_FAILURE();
    } catch (const CFehler& fehler) {
        EXPECT_EQ(fehler.gib_text(), "Nicht definierter Murvask-Fehlerort");
    }
    EXPECT_EQ(fe.gib_ltg(), 4);
}

TEST_F(FeCode, Zerlegung)
{
    struct Fall {
        unsigned kunde;
        int modus, spgruppe;
        const char* code;
        SZahlen z;
    };
    // Splitting is not the exact reverse of composing: customer 20 composes "371" from ltg 4, but
    // the text splits into ltg 3 and t4 1. A place that finds no match becomes NG on its own: "M0"
    // still gives t1 15 and t2 2, and "3A1" for customer 0 yields only t3 0, from its last
    // character. The fourth character of "M01X" is ignored.
    const Fall faelle[] = {
        {0, 1, 1, "M01", {NG, 15, 2, 0, NG}},
        {0, 1, 1, "179", {NG, 0, 4, 8, NG}},
        {0, 1, 1, "03A", {4, NG, NG, NG, NG}},
        {0, 1, 1, "940", {24, NG, NG, NG, NG}},
        {0, 1, 1, "3A1", {NG, NG, NG, 0, NG}},
        {0, 1, 1, "XYZ", {NG, NG, NG, NG, NG}},
        {0, 1, 1, "M", {NG, 15, NG, NG, NG}},
        {0, 1, 1, "M0", {NG, 15, 2, NG, NG}},
        {0, 1, 1, "M01X", {NG, 15, 2, 0, NG}},
        {0, 4, 1, "03A", {4, NG, NG, NG, 9}},
        {0, 4, 1, "010", {2, NG, NG, NG, NG}},
        {2, 1, 1, "3A1", {4, NG, NG, NG, 1}},
        {2, 1, 1, "013", {2, NG, NG, NG, 3}},
        {2, 1, 1, "900", {19, NG, NG, NG, NG}},
        {20, 1, 1, "371", {3, NG, NG, NG, 1}},
        {20, 1, 1, "38A", {3, NG, NG, NG, 9}},
        {16, 1, 1, "031", {3, NG, NG, NG, 1}},
        {16, 1, 1, "013", {2, NG, NG, NG, 3}},
        {16, 1, 1, "3A1", {NG, NG, NG, 0, NG}},
        {17, 1, 0, "3BL", {5, NG, NG, 10, 17}},
        {17, 1, 1, "35X", {3, NG, NG, NG, 17}},
        {17, 1, 1, "35E", {3, NG, NG, NG, 13}},
        {17, 1, 1, "01E", {2, NG, NG, NG, 13}},
        {17, 1, 1, "01X", {2, NG, NG, NG, NG}},
        {17, 1, 1, "900", {19, NG, NG, NG, NG}},
        {1, 1, 1, "3A1", {4, NG, NG, NG, NG}},
    };
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        CVDNFehlerort fe(&stoerung(f.modus, f.spgruppe));
        setze(fe, {NG, 9, 5, 7, 8});  // stale values of an earlier code
        fe.setze_vdn_code(f.code, true);
        EXPECT_EQ(fe.gib_fe_st(), f.code);
        EXPECT_EQ(fe.gib_ltg(), f.z.ltg) << f.kunde << " " << f.code;
        EXPECT_EQ(fe.gib_t1(), f.z.t1) << f.kunde << " " << f.code;
        EXPECT_EQ(fe.gib_t2(), f.z.t2) << f.kunde << " " << f.code;
        EXPECT_EQ(fe.gib_t3(), f.z.t3) << f.kunde << " " << f.code;
        EXPECT_EQ(fe.gib_t4(), f.z.t4) << f.kunde << " " << f.code;
    }
}

TEST_F(FeCode, ZerlegungUndPruefung)
{
    CStoerung& s = stoerung(1);
    CVDNFehlerort fe(&s);
    fe.setze_vdn_code("M01", false);
    // fpruefungen counts the checks run on the fault; false as the second argument asks for one,
    // true suppresses it.
    EXPECT_EQ(fpruefungen, 1);
    // The code already composed changes nothing and runs no check.
    fe.setze_fe_st_latin1(CQString("alt"));
    fe.setze_vdn_code("M01", false);
    // "alt" serves as a probe: the numbers still compose to "M01", so the call must end without
    // overwriting the stored text.
    EXPECT_EQ(fe.gib_fe_st(), "alt");
    EXPECT_EQ(fpruefungen, 1);
    fe.setze_vdn_code("940", true);
    EXPECT_EQ(fpruefungen, 1);
    fe.setze_t4(3);
    // An empty code clears all five numbers, including the t4 set just before, and counts as a
    // change that is checked.
    fe.setze_vdn_code("", false);
    EXPECT_EQ(fpruefungen, 2);
    for (int w : {fe.gib_ltg(), fe.gib_t1(), fe.gib_t2(), fe.gib_t3(), fe.gib_t4()}) EXPECT_EQ(w, NG);
    // Without owning fault no check runs.
    CVDNFehlerort frei(std::string(""));
    frei.setze_vdn_code("010", false);
    EXPECT_EQ(frei.gib_ltg(), 2);
    EXPECT_EQ(fpruefungen, 2);
}

TEST_F(FeCode, Variante23BehaeltText)
{
    // Maps the stored text to its catalogue code. In this variant the text is not split, so ltg
    // keeps 2 through both calls, even when the text is emptied. The check still runs for false.
    variante_23({{"4EF", "4EFB"}});
    CVDNFehlerort fe(&stoerung(1));
    fe.setze_ltg(2);
    fe.setze_vdn_code("4EF", false);
    EXPECT_EQ(fe.gib_vdn_code(), "4EF");
    EXPECT_EQ(fe.gib_ltg(), 2);
    EXPECT_EQ(fpruefungen, 1);
    fe.setze_vdn_code("", true);
    EXPECT_EQ(fe.gib_vdn_code(), "");
    EXPECT_EQ(fe.gib_ltg(), 2);
}

TEST_F(FeCode, CodeFragen)
{
    using Frage = bool (CFe_base::*)() const;
    // Each question is put twice: by ltg, and by the catalogue code behind the stored text. How
    // much of that code must agree differs: "901" counts as 900 and "96" as 960, but "94" is not
    // enough for 940.
    const struct {
        Frage frage;
        int ltg;
        const char* katalog_ja;
        const char* katalog_nein;
    } fragen[] = {
        {&CFe_base::ist_fehlerort_900, 19, "901", "910"}, {&CFe_base::ist_fehlerort_910, 20, "91", "90"},
        {&CFe_base::ist_fehlerort_920, 22, "92X", "93"},  {&CFe_base::ist_fehlerort_940, 24, "940", "94"},
        {&CFe_base::ist_fehlerort_945, 57, "945", "940"}, {&CFe_base::ist_fehlerort_950, 25, "9501", "955"},
        {&CFe_base::ist_fehlerort_955, 58, "955", "950"}, {&CFe_base::ist_fehlerort_960, 28, "96", "9"},
    };
    for (const auto& f : fragen) {
        // The previous pass left variant 23 switched on, in which the stored text decides instead
        // of ltg.
        kunde(0);
        CVDNFehlerort fe(&stoerung(1));
        fe.setze_ltg(f.ltg);
        EXPECT_TRUE((fe.*f.frage)()) << f.ltg;
        fe.setze_ltg(f.ltg == 19 ? 20 : 19);
        EXPECT_FALSE((fe.*f.frage)()) << f.ltg;
        // ltg still holds the wrong number from here on, so a true answer can only come from the
        // catalogue.
        variante_23({{"J", f.katalog_ja}, {"N", f.katalog_nein}});
        fe.setze_fe_st_latin1(CQString("J"));
        EXPECT_TRUE((fe.*f.frage)()) << f.katalog_ja;
        fe.setze_fe_st_latin1(CQString("N"));
        EXPECT_FALSE((fe.*f.frage)()) << f.katalog_nein;
        fe.setze_fe_st_latin1(CQString("fehlt"));
        EXPECT_FALSE((fe.*f.frage)());
    }
    // 970 reads the stored text in customer version 23.
    variante_23({{"970", "940"}});
    CVDNFehlerort fe(&stoerung(1));
    fe.setze_fe_st_latin1(CQString("970"));
    EXPECT_TRUE(fe.ist_fehlerort_970());
    EXPECT_TRUE(fe.ist_fehlerort_940());
    kunde(0);
    fe.setze_ltg(56);
    EXPECT_TRUE(fe.ist_fehlerort_970());
    EXPECT_FALSE(fe.ist_art_24());
    fe.setze_ltg(24);
    EXPECT_TRUE(fe.ist_art_24());
    // A station code has no line kind, also when it cannot be composed.
    CFe_base station(nullptr);
    // t1 7 makes gib_vdn_code throw, yet the questions must answer false without passing the error
    // on.
    station.setze_t1(7);
    EXPECT_FALSE(station.ist_art_24());
    EXPECT_FALSE(station.ist_fehlerort_900er());
    EXPECT_THROW(station.gib_vdn_code(), CFehler);
}

TEST_F(FeCode, EdfsCode)
{
    // The rows mark the borders: "03H" needs no extra code but "03I" does, and "20E" does not
    // while "20F" does. Case matters, since "M00" and "m00" differ.
    const struct {
        const char* code;
        bool braucht;
    } faelle[] = {
        {"", false},    {"010", false}, {"03A", false}, {"03H", false}, {"000", false}, {"955", false},
        {"731", false}, {"20E", false}, {"17A", false}, {"M00", false}, {"K3A", false}, {"T7", false},
        {"73F", true},  {"970", true},  {"930", true},  {"209", true},  {"20F", true},  {"030", true},
        {"M", true},    {"03I", true},  {"m00", true},
    };
    kunde(43);  // the code is the stored text
    for (const auto& f : faelle) {
        CVDNFehlerort fe(std::string(f.code));
        EXPECT_EQ(fe.braucht_edfs_code(), f.braucht) << f.code;
    }
    CVDNFehlerort fe(std::string(""));
    fe.setze_edfs_code(CQString("Ä1"));
    // Latin-1 is expected, one byte for the letter. The literal is split because the hex escape
    // would otherwise take the 1 as a further digit.
    EXPECT_EQ(fe.gib_edfs_code(), "\xC4" "1");
}

TEST_F(FeCode, Katalog)
{
    EXPECT_EQ(CVDNFehlerort(std::string("")).gib_fehlerort_katalog(), nullptr);
    // Customer 25 has catalogues of its own for modes 0, 1 and 4, with 1 and 4 sharing one; in
    // modes 2 and 3 it gets the same ones as customer 0.
    const struct {
        unsigned kunde;
        int modus;
        const char* name;
    } faelle[] = {
        {0, 0, "Fehlerort_A"},  {0, 2, "Fehlerort_A"},     {0, 4, "Fehlerort_I"},     {0, 1, "Fehlerort_B"},
        {0, 3, "Fehlerort_B"},  {25, 0, "Fehlerort_DE_A"}, {25, 1, "Fehlerort_DE_B"}, {25, 4, "Fehlerort_DE_B"},
        {25, 2, "Fehlerort_A"}, {25, 3, "Fehlerort_B"},
    };
    for (const auto& f : faelle) {
        kunde(f.kunde);
        CVDNFehlerort fe(&stoerung(f.modus));
        ASSERT_NE(fe.gib_fehlerort_katalog(), nullptr);
        EXPECT_EQ(fe.gib_fehlerort_katalog()->gib_name(), QString(f.name)) << f.kunde << " " << f.modus;
    }
}
