// Identifier, label and code tables of the electricity sector.

#include "foundation/db/edbenumerator.h"
#include "foundation/db/enetzwerte.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// The answer of the lookups for a name, value number or class that they do not know.
constexpr unsigned int kNicht = 99999999;

TEST(StromIdentifikatoren, Nummern)
{
    // Numbers are not unique across the name groups: 160, 474 and 545 each appear twice in this
    // list. A number alone therefore does not lead back to one name.
    const std::vector<std::pair<const char*, unsigned int>> erste = {
        {"edbt_allg", 0},          {"edbt_stoe", 1},        {"edbt_netze", 4},
        {"edbt_vadro_stat", 16},   {"edbs_stid", 150},      {"edbs_jahr", 160},
        {"edbs_UE", 333},          {"edbs_KO", 588},        {"edbn_netzid", 63},
        {"edbn_standortid", 158},  {"edbn_s_t_fernsteuerbare_ortsnetzstation", 160},
        {"edbk_stid", 456},        {"edbst_gemeindeschluessel", 474},
        {"edbmstr_stid", 474},     {"edbv_betroffene_nb", 545},
        {"edbs_hg_verwendet", 545}, {"edbf_FE_EDFS", 587},  {"ebds_vadroueberstrtrafo", 206},
        {"edbbvk_rt_k_s", 569},    {"edts_stid", 61}};
    for (const auto& f : erste) {
        EXPECT_EQ(gib_edb_enumerator(f.first), f.second) << f.first;
        // The two tables are separate: a name listed here is unknown to the other function, and
        // the second list checks the reverse.
        EXPECT_EQ(gib_e_enumerator(f.first), kNicht) << f.first;
    }
    const std::vector<std::pair<const char*, unsigned int>> zweite = {
        {"ei_t_documents", 17}, {"e_t_stoerungen", 19},   {"e_t_struktur", 22},
        {"e_t_standort", 29},   {"e_t_netzbetreiber", 32}, {"e_t_vadro_pachtgesellschaften", 38},
        {"ei_d_i_dorid", 30},   {"ei_d_i_serid", 31},     {"ei_d_b_selock", 613},
        {"edbk_r_rid", 660},    {"edbk_s_netz_name", 670}, {"edbk_d_skl_haus_freil", 770},
        {"e_ss_v_wl_um12", 751}, {"ei_at_i_anzahl_kunden", 846}, {"vsm_s_na_fid", 976},
        {"se_i_netz_lvabgaenge", 920}, {"hi_s_neu", 936}};
    for (const auto& f : zweite) {
        EXPECT_EQ(gib_e_enumerator(f.first), f.second) << f.first;
        EXPECT_EQ(gib_edb_enumerator(f.first), kNicht) << f.first;
    }
}

TEST(StromIdentifikatoren, ExakterVergleich)
{
    // The lookup neither folds case nor trims blanks, and "edbt_", the mere beginning of known
    // names, finds nothing.
    for (const char* name : {"EDBT_STOE", "edbt_stoe ", " edbt_stoe", "", "edbt_"}) {
        EXPECT_EQ(gib_edb_enumerator(name), kNicht) << name;
        EXPECT_EQ(gib_e_enumerator(name), kNicht) << name;
    }
}

TEST(Netzwerte, Bezeichnungen)
{
    EXPECT_EQ(gib_netzwert_name(0), QString("Anzahl Netze"));
    EXPECT_EQ(gib_netzwert_name(14), QString::fromUtf8("ÖL Kabel"));
    // The blank at the end, like the line break in label 61, belongs to the stored text and must
    // survive edits to the table.
    EXPECT_EQ(gib_netzwert_name(41), QString("Summe SA Felder "));
    EXPECT_EQ(gib_netzwert_name(61), QString("Ersterf.\nDatum"));
    EXPECT_EQ(gib_netzwert_name(119), QString("VUV AT Nr"));
    int bekannt = 0;
    // The range holds 126 numbers and 117 of them have a label, so nine are gaps. Adding or
    // removing a label changes this count.
    for (unsigned int n = 0; n <= 125; ++n)
        if (gib_netzwert_name(n) != QLatin1String("?nn?"))
            ++bekannt;
    EXPECT_EQ(bekannt, 117);
    for (unsigned int n : {89u, 92u, 111u, 120u, 99999999u})
        EXPECT_EQ(gib_netzwert_name(n), QString("?nn?")) << n;
}

TEST(Netzwerte, Pruefungsnamen)
{
    EXPECT_EQ(gib_pruefungsname(0), QString("FNN"));
    EXPECT_EQ(gib_pruefungsname(4), QString("Schaden Warnungen"));
    EXPECT_EQ(gib_pruefungsname(5), QString("?pn?"));
}

TEST(Netzwerte, FehlerortKlassenInversePaare)
{
    // Each pair is value number, then class. The same number can mean different things on the two
    // sides: 9 as a value number gives class 2, while class 9 belongs to value number 16.
    const std::vector<std::pair<unsigned int, unsigned int>> paare = {
        {9, 2}, {15, 4}, {12, 5}, {13, 6}, {11, 7}, {14, 8}, {16, 9}, {17, 10}, {18, 11}};
    for (const auto& p : paare) {
        EXPECT_EQ(gib_fehlerort_klasse(p.first), p.second);
        EXPECT_EQ(gib_netzwert_zur_klasse(p.second), p.first);
    }
    // 10 is a gap between mapped value numbers; classes 1 and 3 have no value number.
    EXPECT_EQ(gib_fehlerort_klasse(10), kNicht);
    EXPECT_EQ(gib_netzwert_zur_klasse(3), kNicht);
    EXPECT_EQ(gib_netzwert_zur_klasse(1), kNicht);
}

}  // namespace
