/*
 * Checks the functions that turn numeric fault classifications into text codes and names and back:
 * force majeure, cause, effect, fault type, interruption and voltage dip. The tests compare fixed
 * tables in both directions and then probe values and texts outside them. Rejected input appears
 * either as a thrown CFehler, which fehler() renders as severity, function name and message for
 * comparison, or as a returned NG, which some functions accompany with a log line that Sammler
 * collects. Group predicates are compared with explicit value sets. The customer version is shared
 * state that changes how one cause code is read.
 */
#include "tests/zevav/model/codes_testhilfe.h"
#include "tests/zevav/model/infobasis_testhilfe.h"
#include "tests/zevav/model/verfeinerung_testhilfe.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/stoerungscodes.h"

#include "foundation/core/cfehler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Stands for "not given" as a number. In most of the conversions below it is written as the empty
// text, and it is also what a reader returns for a text it does not recognise but does not throw
// on.
constexpr int NG = 99999999;

using codes_test::fehler;
using codes_test::programmfehler;

using infobasis_test::Sammler;

class StoerungsCodeTest : public verfeinerung_test::SitzungsTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts at customer version 0,
    // whatever version an earlier one selected. Reading "G9" depends on this.
    StoerungsCodeTest() { kunde(0); }
};



}  // namespace

// ---- force majeure ----

TEST_F(StoerungsCodeTest, HoehereGewaltCodesUndNamen)
{
    struct Fall {
        int wert;
        const char* code;
        const char* name;
        // Expected answer of ist_hoehere_gewalt_kennung: true only for a real force majeure value,
        // so false for both 0 and NG.
        bool kennung;
    };
    // The values have a gap: 4 is followed by 9. That is why 5 and 8 serve as invalid values
    // further down.
    const Fall faelle[] = {{0, "0", "Keine Höhere Gewalt", false},
                           {1, "1", "Höhere Gewalt", true},
                           {2, "2", "Sturm/Orkan", true},
                           {3, "3", "Behördliche Anordnung", true},
                           {4, "4", "Außergewöhnliches Hochwasser", true},
                           {9, "9", "Sonstiges", true},
                           {NG, "", "Keine Angabe Höhere Gewalt", false}};
    Sammler log;
    for (const Fall& f : faelle) {
        EXPECT_EQ(gib_vdn_hg(f.wert), f.code) << f.wert;
        EXPECT_EQ(gib_name_hg(f.wert), f.name) << f.wert;
        EXPECT_EQ(ist_hoehere_gewalt_kennung(f.wert), f.kennung) << f.wert;
        // NG is left out of the round trip because it does not survive one: it is written as the
        // empty text, and that reads back as 0.
        if (f.wert != NG) EXPECT_EQ(gib_vdn_hg(f.code, true), f.wert) << f.code;
    }
    // The empty text reads as "no force majeure", not as "not given".
    EXPECT_EQ(gib_vdn_hg("", true), 0);
    // The collector has been listening since before the table loop, so this covers the valid
    // conversions and the empty text together: none of them may write a log line.
    EXPECT_TRUE(log.zeilen.empty());
    for (int w : {5, 8, -1}) {
        EXPECT_EQ(fehler([w] { gib_vdn_hg(w); }), programmfehler("gib_vdn_hg")) << w;
        EXPECT_EQ(fehler([w] { gib_name_hg(w); }), programmfehler("gib_name_hg")) << w;
        EXPECT_FALSE(ist_hoehere_gewalt_kennung(w) && w == 0);
    }
}

TEST_F(StoerungsCodeTest, UnzulaessigeHoehereGewaltMeldenOderProtokollieren)
{
    // These texts show that the whole code is compared: " 1" is not trimmed to "1", and "10" is
    // not accepted for starting with "1".
    for (const char* code : {" 1", "5", "10", "x"}) {
        Sammler log;
        // With false as second argument an unknown code is tolerated: the result is NG and the
        // message goes to the log. The collector is created anew per code, so the count of one
        // below belongs to this code alone.
        EXPECT_EQ(gib_vdn_hg(code, false), NG) << code;
        // The log shows HTML.
        EXPECT_EQ(log.zaehle(QString::fromUtf8(code) + QStringLiteral(" ist unzulaessige Kennung bei H&ouml;here Gewalt")),
                  1)
            << code;
        // With true the same code throws with warning severity instead. The exception text carries
        // the plain umlaut, while the log line has it as an HTML entity, so the two texts cannot
        // share one expected string.
        EXPECT_EQ(fehler([code] { gib_vdn_hg(code, true); }),
                  std::to_string(E_WARNUNG) + "|gib_vdn_hg|" + code + " ist unzulaessige Kennung bei Höhere Gewalt");
    }
}

// ---- cause ----

TEST_F(StoerungsCodeTest, AnlassJederWertHinUndZurueck)
{
    // Every member writes a code that reads back as the value, except the
    // "A" codes (not read) and "G9" (79 or 90 by customer version).
    int mitglieder = 0;
    // The loop discovers the valid values by trying them. Of the 92 numbers from 0 to 91, nine
    // throw because they have no code, which leaves the 83 members expected after the loop.
    for (int w = 0; w <= 91; ++w) {
        std::string code;
        try {
            code = gib_vdn_stoerungsanlass(w);
        } catch (const CFehler&) {
            continue;
        }
        ++mitglieder;
        // Codes starting with "A" work one way only: they can be written, but reading one gives NG
        // and asking for the name throws. Value 54 with "A03" is an example.
        if (code[0] == 'A') {
            EXPECT_EQ(gib_vdn_stoerungsanlass(code), NG) << code;
            EXPECT_THROW(gib_name_stoerungsanlass(w), CFehler) << w;
            continue;
        }
        EXPECT_FALSE(gib_name_stoerungsanlass(w).empty()) << w;
        // 79 and 90 both write "G9". At customer version 0 that code reads as 79, so the round
        // trip would fail for 90 and is skipped.
        if (w != 90) EXPECT_EQ(gib_vdn_stoerungsanlass(code), w) << code;
    }
    EXPECT_EQ(mitglieder, 83);
    EXPECT_EQ(gib_vdn_stoerungsanlass(NG), "");
    EXPECT_EQ(gib_name_stoerungsanlass(NG), "keine_angabe_des_stoerungsanlasses");
    // The argument type picks the direction: an int is written as a code, a std::string is read as
    // one. Unreadable causes give NG without an exception, and case matters, as the rejected "2a"
    // shows.
    EXPECT_EQ(gib_vdn_stoerungsanlass(std::string()), NG);
    EXPECT_EQ(gib_vdn_stoerungsanlass(std::string("0")), NG);
    EXPECT_EQ(gib_vdn_stoerungsanlass(std::string("2a")), NG);
    struct Fall {
        int wert;
        const char* code;
        const char* name;
    };
    // Numbers do not follow the order of the codes: 66 is "03" and 11 is "25". Neither column
    // identifies a value alone, since 35 and 36 share a name under different codes, while 79 and
    // 90 share "G9" under different names.
    for (const Fall& f : {Fall{0, "00", "kein_erkennbarer_anlass"}, Fall{11, "25", "hoehere_gewalt_erdrutsch_felssturz"},
                          Fall{23, "2F", "fremde_einwirkung_baumfaellung"},
                          Fall{35, "72", "hilfseinrichtungen_schutzeinrichtungen"},
                          Fall{36, "73", "hilfseinrichtungen_schutzeinrichtungen"},
                          Fall{66, "03", "verschmutzung"}, Fall{83, "64", "ueberlastung_mehrploig_sonstig"},
                          Fall{79, "G9", "gepl_ausschaltungen_sonstiges"}, Fall{90, "G9", "gepl_schaltungen_ohne_vu"}}) {
        EXPECT_EQ(gib_vdn_stoerungsanlass(f.wert), f.code) << f.wert;
        EXPECT_EQ(gib_name_stoerungsanlass(f.wert), f.name) << f.wert;
    }
}

TEST_F(StoerungsCodeTest, AnlassOhneCodeOderNameWirft)
{
    // These are the nine gaps between 0 and 91, plus a negative value. Giving one of them a code
    // also changes the member count in the round trip test.
    for (int w : {51, 70, 71, 73, 74, 85, 88, 89, 91, -1})
        EXPECT_EQ(fehler([w] { gib_vdn_stoerungsanlass(w); }), programmfehler("gib_vdn_stoerungsanlass")) << w;
    // Having a code and having a name are separate matters: 50, 54 and 72 can be written as codes
    // but have no name, while 51 has neither.
    for (int w : {54, 50, 72, 51})
        EXPECT_EQ(fehler([w] { gib_name_stoerungsanlass(w); }), programmfehler("gib_name_stoerungsanlass")) << w;
    EXPECT_EQ(gib_vdn_stoerungsanlass(54), "A03");
}

TEST_F(StoerungsCodeTest, G9NachKundenversion)
{
    // The neighbours 23 and 25 pin the exception to exactly version 24. A comparison such as "24
    // or later" would fail here at 25.
    for (unsigned v : {0u, 23u, 25u}) {
        kunde(v);
        EXPECT_EQ(gib_vdn_stoerungsanlass(std::string("G9")), 79) << v;
    }
    kunde(24);
    EXPECT_EQ(gib_vdn_stoerungsanlass(std::string("G9")), 90);
    // Only "G9" changes its meaning under version 24; the neighbouring "G8" still reads as 78.
    EXPECT_EQ(gib_vdn_stoerungsanlass(std::string("G8")), 78);
}

TEST_F(StoerungsCodeTest, AnlassGruppen)
{
    // The listed sets do not overlap, so a cause belongs to at most one of these groups. The final
    // pair, -1 and 92, extends the probed range one step beyond 0 to 91 on either side.
    codes_test::pruefe_gruppen({
        {"kein_erkennbarer", ist_anlass_kein_erkennbarer, {0, 64, 65, 66}},
        {"atmosphaerisch", ist_anlass_atmosphaerisch, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"fremde_einwirkung", ist_anlass_fremde_einwirkung, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}},
        {"fehlbedienung", ist_anlass_fehlbedienung, {26, 27, 28, 29, 30, 31, 32, 62, 63}},
        {"ueberlastung", ist_anlass_ueberlastung, {33, 80, 81, 82, 83}},
        {"hilfseinrichtung", ist_anlass_hilfseinrichtung, {34, 35, 36, 37, 38, 39, 40}},
        {"rueckwirkung", ist_anlass_rueckwirkung, {41, 42, 43, 44, 84, 86, 87}},
        {"geplant", ist_anlass_geplant, {45, 46, 47, 48, 49, 75, 76, 77, 78, 79}},
        {"gepl_schaltung_ohne_vu", ist_anlass_gepl_schaltung_ohne_vu, {90}},
    }, -1, 92);
    // This predicate is not the complement of the groups above: 26 counts as operating error and
    // 33 as overload, yet both are also "other". NG is accepted too.
    for (int w : {24, 25, 26, 33, 54, 90, NG}) EXPECT_TRUE(ist_anlass_sonstiger(w)) << w;
    for (int w : {0, 13, 45, 84, 34, 1}) EXPECT_FALSE(ist_anlass_sonstiger(w)) << w;
    // Unplanned includes NG and also 90, although the name of 90 begins with "gepl_". Only members
    // of the planned group, such as 45 and 79, are refused here.
    for (int w : {90, NG, 0, 44}) EXPECT_TRUE(ist_anlass_ungeplant(w)) << w;
    for (int w : {45, 79}) EXPECT_FALSE(ist_anlass_ungeplant(w)) << w;
}

TEST_F(StoerungsCodeTest, StoerungsanlassImGewaehltenKatalog)
{
    // The standard catalogue admits every text.
    for (const char* code : {"", "Q7", "2A", "A03", "?"}) EXPECT_TRUE(ist_stoerungsanlass(code, true, false, false));

    struct Fall {
        bool modus;
        bool ab_2006;
        const char* katalog;
    };
    // The two flags choose one of four catalogues: modus decides between A and B, and ab_2006 adds
    // the "_2006" suffix. They matter only when the standard flag, the second argument of
    // ist_stoerungsanlass, is false.
    const Fall faelle[] = {{true, true, "Stoerungsanlass_A_2006"},
                           {true, false, "Stoerungsanlass_A"},
                           {false, true, "Stoerungsanlass_B_2006"},
                           {false, false, "Stoerungsanlass_B"}};
    for (const Fall& f : faelle) {
        CInfoBasis& k = verfeinerung_test::katalog(QString::fromLatin1(f.katalog));
        // The catalogue is reached by reference and outlives this loop, so its entries are saved
        // here and put back at the end of the pass.
        const CInfoEintraege alt = k.gib_eintraege();
        CInfoEintrag e;
        e.fcode = CQString("Q7");
        // Entries whose text begins with "#" count as well.
        e.fkurztext = CQString("#versteckt");
        k.setze_eintraege({e});
        // Each catalogue in turn holds "Q7" and is asked through all four flag pairs, giving 16
        // combinations: 4 must succeed and 12 must throw. The throwing ones prove that there is no
        // fallback to a different catalogue that does hold the key.
        for (const Fall& g : faelle) {
            if (g.katalog == f.katalog) {
                EXPECT_TRUE(ist_stoerungsanlass("Q7", false, g.modus, g.ab_2006)) << f.katalog;
                continue;
            }
            CInfoBasis& andere = verfeinerung_test::katalog(QString::fromLatin1(g.katalog));
            const CInfoEintraege andere_alt = andere.gib_eintraege();
            andere.setze_eintraege({});
            EXPECT_EQ(fehler([&g] { ist_stoerungsanlass("Q7", false, g.modus, g.ab_2006); }),
                      std::to_string(E_FATALER_FEHLER) + "|ist_stoerungsanlass|Q7 ist unzulaessige Kennung bei Stoerungsanlass")
                << f.katalog << " " << g.katalog;
            andere.setze_eintraege(andere_alt);
        }
        // The whole key, not a prefix or a trimmed form.
        EXPECT_THROW(ist_stoerungsanlass("Q", false, f.modus, f.ab_2006), CFehler);
        EXPECT_THROW(ist_stoerungsanlass("Q7 ", false, f.modus, f.ab_2006), CFehler);
        // Failed EXPECT checks let the test run on to this restore. An ASSERT in the loop would
        // return early and leave the changed catalogue to later tests.
        k.setze_eintraege(alt);
    }
}

// ---- effect ----

TEST_F(StoerungsCodeTest, AuswirkungJederCodeHinUndZurueck)
{
    // The position in this table is the numeric value, so "11" is 0, "97" is 29 and "B1" is 30.
    // The order is not sorted, as "98" stands before "97", and must stay as it is.
    const char* const codes[] = {"11", "21", "22", "23", "24", "25", "26", "32", "33", "34", "35", "36", "42", "44",
                                 "46", "52", "54", "56", "62", "64", "72", "74", "82", "83", "84", "92", "93", "94",
                                 "98", "97", "B1", "B2", "B4", "B6", "B9", "L1", "L2", "L4", "L6", "L9", "C1", "C2",
                                 "C4", "C6", "C9", "F1", "F2", "F4", "F6", "F9", "X1", "X2", "X4", "X6", "X9"};
    Sammler log;
    for (int w = 0; w < 55; ++w) {
        EXPECT_EQ(gib_vdn_stoerungsauswirkung(w), codes[w]) << w;
        EXPECT_EQ(gib_vdn_stoerungsauswirkung(codes[w], true), w) << codes[w];
        // Only the values 0 to 29, whose codes are purely numeric, have names. From 30 on the
        // codes start with a letter and asking for a name throws.
        if (w < 30) {
            const std::string name = gib_name_stoerungsauswirkung(w);
            // The names carry exactly one trailing space, which counts as part of the text: the 39
            // characters expected for value 1 include it. The name for NG has none.
            EXPECT_EQ(name.back(), ' ') << w;
            EXPECT_NE(name[name.size() - 2], ' ') << w;
        } else {
            EXPECT_EQ(fehler([w] { gib_name_stoerungsauswirkung(w); }), programmfehler("gib_name_stoerungsauswirkung"));
        }
    }
    EXPECT_EQ(gib_name_stoerungsauswirkung(1).size(), 39u);
    EXPECT_EQ(gib_name_stoerungsauswirkung(NG), "keine_angabe_der_stoerungsauswirkung");
    EXPECT_EQ(gib_vdn_stoerungsauswirkung(NG), "");
    // These three texts count as "not given" even in strict mode, so they neither throw nor log.
    // Other unknown codes do one or the other, depending on the flag.
    for (const char* still : {"", "0", "1"}) EXPECT_EQ(gib_vdn_stoerungsauswirkung(still, true), NG) << still;
    EXPECT_TRUE(log.zeilen.empty());
    for (int w : {55, -1, 100})
        EXPECT_EQ(fehler([w] { gib_vdn_stoerungsauswirkung(w); }), programmfehler("gib_vdn_stoerungsauswirkung"));
}

TEST_F(StoerungsCodeTest, UnzulaessigeAuswirkung)
{
    // Codes must match exactly: "x1" fails although "X1" exists, " 11" is not trimmed, and "111"
    // is not cut down to "11".
    for (const char* code : {"x1", "10", " 11", "111"}) {
        Sammler log;
        EXPECT_EQ(gib_vdn_stoerungsauswirkung(code, false), NG) << code;
        const std::string text = std::string(code) + " ist unzulaessige Kennung bei Stoerungsauswirkung";
        EXPECT_EQ(log.zaehle(QString::fromStdString(text)), 1) << code;
        EXPECT_EQ(fehler([code] { gib_vdn_stoerungsauswirkung(code, true); }),
                  std::to_string(E_WARNUNG) + "|gib_vdn_stoerungsauswirkung|" + text);
    }
}

TEST_F(StoerungsCodeTest, AuswirkungGruppen)
{
    // These groups overlap on purpose. Protective tripping, 1 to 17, is the union of the first
    // three sets, and 3 is both an unsuccessful reclosing and automatically cleared. The values 45
    // to 54, codes "F1" to "X9", are in no group.
    codes_test::pruefe_gruppen({
        {"erfolgreiche_ku", ist_auswirkung_erfolgreiche_ku, {1}},
        {"erfolglose_ku", ist_auswirkung_erfolglose_ku, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"ohne_ku", ist_auswirkung_ohne_ku, {12, 13, 14, 15, 16, 17}},
        {"schutzausschaltung", ist_auswirkung_schutzausschaltung,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {"handausschaltung", ist_auswirkung_handausschaltung, {18, 19, 20, 21}},
        {"sicherungsfall", ist_auswirkung_sicherungsfall, {22, 23, 24, 25, 26, 27}},
        {"automatisch_behoben", ist_auswirkung_automatisch_behoben, {1, 3}},
        {"ohne_ausschaltung", ist_auswirkung_ohne_ausschaltung, {0, 28, 29}},
        {"mit_vu", ist_auswirkung_mit_vu, {7,  8,  9,  10, 11, 15, 16, 17, 20, 21, 25, 26, 27, 30,
                                           31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44}},
        {"ohne_vu", ist_auswirkung_ohne_vu, {2, 4, 5, 6, 12, 13, 14, 18, 19, 22, 23, 24}},
        {"erfolgreich_eingeschaltet", ist_auswirkung_erfolgreich_eingeschaltet,
         {2, 3, 7, 8, 12, 15, 18, 20, 22, 25, 30, 31, 35, 36, 40, 41}},
    }, -1, 56);
}

// ---- fault type, interruption, voltage dip ----

TEST_F(StoerungsCodeTest, FehlerartUndGruppen)
{
    const char* const codes[] = {"11", "12", "13", "19", "20", "30", "40", "50", "60",
                                 "69", "71", "72", "73", "74", "80", "81", "91"};
    for (int w = 0; w < 17; ++w) {
        EXPECT_EQ(gib_vdn_fehlerart(w), codes[w]);
        EXPECT_EQ(gib_vdn_fehlerart(std::string(codes[w])), w);
    }
    Sammler log;
    for (const char* c : {"10", "", "1", "11 "}) EXPECT_EQ(gib_vdn_fehlerart(std::string(c)), NG) << c;
    // Fault types are lenient in both directions: a number outside 0 to 16 is written as the empty
    // text instead of throwing, and an unknown code reads as NG without a log line.
    for (int w : {NG, 100000000, -1, 17}) EXPECT_EQ(gib_vdn_fehlerart(w), "") << w;
    EXPECT_TRUE(log.zeilen.empty());
    using Test = bool (*)(int);
    // von and bis are values, whereas the predicate names speak of codes: 71 to 74 are the values
    // 10 to 13. extra admits one value outside that span, and -5 means none because the loop
    // starts at -1.
    struct Gruppe {
        Test test;
        int von, bis;
        int extra;
    };
    const Gruppe gruppen[] = {{ist_fehlerart_11_bis_20, 0, 4, -5},   {ist_fehlerart_11_bis_30, 0, 5, -5},
                              {ist_fehlerart_40, 6, 6, -5},          {ist_fehlerart_11_bis_20_oder_40, 0, 4, 6},
                              {ist_fehlerart_30_bis_69, 5, 9, -5},   {ist_fehlerart_50_bis_69, 7, 9, -5},
                              {ist_fehlerart_71_bis_74, 10, 13, -5}, {ist_fehlerart_80_bis_91, 14, 16, -5}};
    for (size_t i = 0; i < std::size(gruppen); ++i) {
        const Gruppe& g = gruppen[i];
        for (int w = -1; w <= 18; ++w)
            EXPECT_EQ(g.test(w), (w >= g.von && w <= g.bis) || w == g.extra) << i << " " << w;
        EXPECT_FALSE(g.test(NG)) << i;
    }
}

TEST_F(StoerungsCodeTest, UnterbrechungUndSpannungseinbruch)
{
    // Short codes are also the beginnings of longer ones, "1" of "11" and "12", so a reader must
    // compare the full text. "21" is at index 4.
    const char* const codes[] = {"0", "1", "11", "12", "21", "22", "23", "24", "25", "31", "32", "33", "41", "51"};
    for (int w = 0; w < 14; ++w) {
        EXPECT_EQ(gib_vdn_unterbrechung(w), codes[w]);
        EXPECT_EQ(gib_vdn_unterbrechung(std::string(codes[w])), w);
    }
    EXPECT_EQ(gib_vdn_unterbrechung(std::string("21")), 4);
    EXPECT_EQ(gib_vdn_unterbrechung(std::string()), NG);
    EXPECT_EQ(gib_vdn_unterbrechung(NG), "");
    // "2" only begins the codes "21" to "25" and is not one itself. Unlike the empty text, which
    // means NG, it throws with fatal severity.
    EXPECT_EQ(fehler([] { gib_vdn_unterbrechung(std::string("2")); }),
              std::to_string(E_FATALER_FEHLER) + "|gib_vdn_unterbrechung|2 ist unzulaessige Kennung bei Versorgungsunterbrechung");
    EXPECT_EQ(fehler([] { gib_vdn_unterbrechung(14); }), programmfehler("gib_vdn_unterbrechung"));
    // A missing value is treated like 1 here, while an explicit 0 is not.
    for (int w : {1, NG}) EXPECT_TRUE(ist_unterbrechung_1_oder_ohne(w));
    for (int w : {0, 2, 13}) EXPECT_FALSE(ist_unterbrechung_1_oder_ohne(w));

    // One function name serves both directions, chosen by the argument type: text is read into a
    // number and a number is written as text.
    EXPECT_EQ(gib_spannungseinbruch(std::string("0")), 0);
    EXPECT_EQ(gib_spannungseinbruch(std::string("1")), 1);
    EXPECT_EQ(gib_spannungseinbruch(std::string()), NG);
    EXPECT_EQ(gib_spannungseinbruch(0), "0");
    EXPECT_EQ(gib_spannungseinbruch(1), "1");
    EXPECT_EQ(gib_spannungseinbruch(NG), "");
    EXPECT_EQ(fehler([] { gib_spannungseinbruch(std::string("2")); }),
              std::to_string(E_FATALER_FEHLER) + "|gib_spannungseinbruch|2 ist unzulaessige Kennung bei Spannungseinbruch");
    EXPECT_EQ(fehler([] { gib_spannungseinbruch(2); }), programmfehler("gib_spannungseinbruch"));
    EXPECT_TRUE(ist_spannungseinbruch_1_oder_ohne(1));
    EXPECT_TRUE(ist_spannungseinbruch_1_oder_ohne(NG));
    EXPECT_FALSE(ist_spannungseinbruch_1_oder_ohne(0));
}
