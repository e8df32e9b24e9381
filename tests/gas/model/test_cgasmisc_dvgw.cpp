// DVGW leak statistics: damage causes, the network column of a material
// code, which codes count in a column, the first year of the G 410 scheme.
#include "gas/model/cgasmisc.h"
#include "gas/model/gas_bezeichner.h"

#include "tests/gas/model/cgasmisc_testhilfe.h"

#include <gtest/gtest.h>

namespace {

using GasmiscDvgw = GasmiscTest;

TEST_F(GasmiscDvgw, Schadensursachen)
{
    // The codes 7, 8 and 14 are gaps with the fallback text. 98 and 99 are no causes but carry the
    // texts for the piece count and the pipe lengths.
    const std::pair<int, const char*> texte[] = {
        {0, "mech. Fremdeinwirkung"}, {2, "Bodenbewegnung"},   {3, "Korrossion"},      {6, "Mängel Ltg."},
        {7, "???"},                   {8, "???"},              {9, "Sonstiges"},       {13, "Interne Meldung"},
        {14, "???"},                  {98, "Anzahl [Stück]"}, {99, "Leitungslängen [km]"}, {-1, "???"},
    };
    for (const auto& t : texte)
        EXPECT_EQ(CGasmisc::gib_text_schadensursache(t.first), QString::fromUtf8(t.second)) << t.first;

    // Maps any code to a row that exists: a known code stays itself, everything else lands in row
    // 99. So 7 and 97 become 99, and so does the largest unsigned value.
    const std::pair<unsigned, int> zeilen[] = {
        {0, 0}, {6, 6}, {7, 99}, {8, 99}, {9, 9}, {13, 13}, {14, 99}, {97, 99}, {98, 98}, {99, 99},
        {100, 99}, {4294967295u, 99},
    };
    for (const auto& z : zeilen) EXPECT_EQ(CGasmisc::gib_gueltige_schadensursache(z.first), z.second) << z.first;
    // Every table row has a text of its own, not the fallback.
    for (unsigned code = 0; code < 120; ++code)
        EXPECT_NE(CGasmisc::gib_text_schadensursache(CGasmisc::gib_gueltige_schadensursache(code)), QString("???"))
            << code;
    // This list is narrower than the set of valid rows: 13, 98 and 99 have a text and keep their
    // code above, yet they are not among the causes listed here.
    EXPECT_EQ(CGasmisc::gib_dvgw_schadensursachen(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 9}));
}

// The whole material table, written out from the column names: material
// letter, class digit (stahl1 is class 0 ...), line kind.
TEST_F(GasmiscDvgw, SpalteZuAnlagenkennung)
{
    // Three parts of the code pick the column. For "S1H", S is steel, digit 1 is the second class,
    // and H selects the e_gn_d_v_ group, which gives e_gn_d_v_stahl2. V and H lead to the same
    // group, A to e_gn_d_a_. Digits 3 and 4 exist for steel only and not with A, so "S3A" and
    // "P3V" have no column. The line kind is read from the last character: "G0xxA" still counts as
    // A, and "S0" lacks a kind.
    const std::pair<const char*, int> faelle[] = {
        {"S0A", e_gn_d_a_stahl1},    {"P0A", e_gn_d_a_pe1},       {"D0A", e_gn_d_a_guss1},
        {"G0A", e_gn_d_a_grauguss1}, {"C0A", e_gn_d_a_pvc1},      {"S1A", e_gn_d_a_stahl2},
        {"P1A", e_gn_d_a_pe2},       {"D1A", e_gn_d_a_guss2},     {"G1A", e_gn_d_a_grauguss2},
        {"C1A", e_gn_d_a_pvc2},      {"S2A", e_gn_d_a_stahl3},    {"P2A", e_gn_d_a_pe3},
        {"D2A", e_gn_d_a_guss3},     {"G2A", e_gn_d_a_grauguss3}, {"C2A", e_gn_d_a_pvc3},
        {"S0V", e_gn_d_v_stahl1},    {"P0H", e_gn_d_v_pe1},       {"D0V", e_gn_d_v_guss1},
        {"G0H", e_gn_d_v_grauguss1}, {"C0V", e_gn_d_v_pvc1},      {"S1H", e_gn_d_v_stahl2},
        {"P1V", e_gn_d_v_pe2},       {"D1H", e_gn_d_v_guss2},     {"G1V", e_gn_d_v_grauguss2},
        {"C1H", e_gn_d_v_pvc2},      {"S2V", e_gn_d_v_stahl3},    {"P2H", e_gn_d_v_pe3},
        {"D2V", e_gn_d_v_guss3},     {"G2H", e_gn_d_v_grauguss3}, {"C2V", e_gn_d_v_pvc3},
        {"S3V", e_gn_d_v_stahl4},    {"S4H", e_gn_d_v_stahl5},
        {"S3A", 99999999},           {"P3V", 99999999},           {"S5V", 99999999},
        {"X0A", 99999999},           {"s0A", 99999999},           {"S0X", 99999999},
        {"S0", 99999999},            {"S", 99999999},             {"", 99999999},
        {"G0xxA", e_gn_d_a_grauguss1},
    };
    for (const auto& f : faelle) EXPECT_EQ(CGasmisc::gib_spalte_zu_anlagenkennung(CQString(f.first)), f.second) << f.first;
}

TEST_F(GasmiscDvgw, PasstAnlagenkennung)
{
    // This check is wider than the mapping above. A column of the e_gn_d_v_ group accepts a code
    // by material and class alone, so "S0A" and even "S0" count in e_gn_d_v_stahl1. A column of
    // the e_gn_d_a_ group also asks for A at the end, which rules out "S0V" and "D1AX". "P3V" has
    // no column and must still not match the column value 99999999, or unknown codes would be
    // counted under a column that is not set.
    const std::tuple<const char*, int, bool> faelle[] = {
        {"S0A", e_gn_d_v_stahl1, true},   {"S0A", e_gn_d_a_stahl1, true},  {"S0V", e_gn_d_a_stahl1, false},
        {"S0", e_gn_d_v_stahl1, true},    {"S0H", e_gn_d_v_stahl1, true},  {"S1V", e_gn_d_v_stahl1, false},
        {"D1V", e_gn_d_v_guss2, true},    {"D1A", e_gn_d_a_guss2, true},   {"D1AX", e_gn_d_a_guss2, false},
        {"S3V", e_gn_d_v_stahl4, true},   {"S4V", e_gn_d_v_stahl5, true},  {"P3V", e_gn_d_v_stahl4, false},
        {"C2V", e_gn_d_v_pvc3, true},     {"G2A", e_gn_d_a_grauguss3, true},
        {"800", e_gn_i_regelanlage, false}, {"S0V", e_gn_i_zdruck, false}, {"S0V", 99999999, false},
        {"P3V", 99999999, false},
    };
    for (const auto& [kennung, spalte, passt] : faelle)
        EXPECT_EQ(CGasmisc::passt_anlagenkennung(CQString(kennung), spalte), passt) << kennung << " " << spalte;
}

TEST_F(GasmiscDvgw, PasstAnlagenkennungOesterreich)
{
    // Must be set before the calls, because version 24 replaces the letter codes by numbers: "S0V"
    // no longer matches, and "800" now does.
    setze_kundenversion(24);
    // One number may count in several columns: "100" matches both e_gn_d_v_stahl1 and
    // e_gn_i_a_stahl2, and "800" both station columns. Numbers are compared as a whole, so "1000"
    // does not pass as "100", and an empty code matches nothing.
    const std::tuple<const char*, int, bool> faelle[] = {
        {"800", e_gn_i_regelanlage, true}, {"800", e_gn_i_zdruck, true},     {"100", e_gn_i_a_stahl2, true},
        {"100", e_gn_d_v_stahl1, true},    {"100", e_gn_d_v_stahl3, false},  {"700", e_gn_d_v_stahl3, true},
        {"600", e_gn_d_v_stahl5, true},    {"600", e_gn_i_a_nselbst, true},  {"400", e_gn_i_a_GG, true},
        {"500", e_gn_i_a_pvc, true},       {"300", e_gn_i_a_GGG2, true},     {"200", e_gn_d_v_pe2, true},
        {"S0V", e_gn_d_v_stahl1, false},   {"100", e_gn_d_a_stahl1, false},  {"1000", e_gn_d_v_stahl1, false},
        {"", e_gn_d_v_stahl1, false},
    };
    for (const auto& [kennung, spalte, passt] : faelle)
        EXPECT_EQ(CGasmisc::passt_anlagenkennung(CQString(kennung), spalte), passt) << kennung << " " << spalte;
}

TEST(GasmiscRegelwerk, Startjahr)
{
    // Only the exact text has a start year. Without "(A)", in lower case or empty, the answer is
    // 0, which callers have to tell apart from a real year.
    EXPECT_EQ(CGasmisc::gib_regelwerk_startjahr(QStringLiteral("DVGW G 410 (A)")), 2011);
    EXPECT_EQ(CGasmisc::gib_regelwerk_startjahr(QStringLiteral("DVGW G 410")), 0);
    EXPECT_EQ(CGasmisc::gib_regelwerk_startjahr(QStringLiteral("dvgw g 410 (a)")), 0);
    EXPECT_EQ(CGasmisc::gib_regelwerk_startjahr(QString()), 0);
    EXPECT_EQ(CGasmisc::gib_formular_startjahr(CQString("DVGW G 410 (A)")), 2011);
}

}  // namespace
