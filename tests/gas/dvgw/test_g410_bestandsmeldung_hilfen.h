// The nets of the inventory report tests: operator "0815", year 2018, one
// net each of stages 1, 4, 5 and the group 9, each consistent with the DVGW
// rules, and a net of operator "815" that no report of "0815" takes.
#pragma once

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/gas_bezeichner.h"

#include <initializer_list>
#include <utility>

namespace orvesta::test {

// Lies after the switch of 2017, so reports built from these nets have the newer field set.
// Another year here would also change the expected texts of the tests.
constexpr int kBestandJahr = 2018;
constexpr const char* kBestandBetrieb = "0815";

// Creates the net in CGasNetze, which keeps it; the test has to call loesche_alle before and
// after. The pressure of 1.0 is set first so that d can replace it.
inline CGasNetz* neues_bestandsnetz(int stufe, const char* evu, const char* nr, int jahr,
                                    std::initializer_list<std::pair<int, double>> d = {},
                                    std::initializer_list<std::pair<int, int>> i = {})
{
    CGasNetz* n = CGasNetze::neuesNetz(CGasSchluessel(stufe, CQString(evu), CQString(nr), jahr));
    n->setze_double(e_gn_d_nenndruck, 1.0);
    for (const auto& [spalte, wert] : d) n->setze_double(spalte, wert);
    for (const auto& [spalte, wert] : i) n->setze_int(spalte, wert);
    return n;
}

inline void baue_bestandsnetze()
{
    // House connections come to 4.0 and mains to 6.0 in each grouping. 99999999.0 marks a column
    // without a value and must be reported as 0, not as a length.
    neues_bestandsnetz(1, kBestandBetrieb, "00001", kBestandJahr,
                       {{e_gn_d_lhadn25, 1.5},
                        {e_gn_d_lhadn25_50, 2.0},
                        {e_gn_d_lhadnx, 0.5},
                        {e_gn_d_lhapvc, 99999999.0},
                        {e_gn_d_lhape80, 3.0},
                        {e_gn_d_lhape100, 1.0},
                        {e_gn_d_lha1990_1999, 4.0},
                        {e_gn_d_ldn100, 6.0},
                        {e_gn_d_lpe100, 6.0},
                        {e_gn_d_l2010_2019, 6.0},
                        {e_gn_d_speich_vol, 99999999.0}},
                       {{e_gn_i_ahadnx, 10},
                        {e_gn_i_ahadn25, 5},
                        {e_gn_i_hdruck, 3},
                        {e_gn_i_regelanlage, 2},
                        {e_gn_i_zaehler, 7}});
    // This set has no stage 2 net of "0815", so the storage volume, the measuring installation and
    // the e_gn_i_bio_luft value sit here at stage 4. The 1 of e_gn_i_messanlage thus counts in the
    // class from 5 to 16 bar.
    neues_bestandsnetz(4, kBestandBetrieb, "00003", kBestandJahr,
                       {{e_gn_d_ldn200_350, 10.0},
                        {e_gn_d_lst_bit_o, 10.0},
                        {e_gn_d_l1960_1969, 10.0},
                        {e_gn_d_speich_vol, 2.5}},
                       {{e_gn_i_hdruck, 5},
                        {e_gn_i_regelanlage, 3},
                        {e_gn_i_zdruck, 4},
                        {e_gn_i_messanlage, 1},
                        {e_gn_i_bio_luft, 2}});
    neues_bestandsnetz(5, kBestandBetrieb, "00004", kBestandJahr,
                       {{e_gn_d_ldn1000, 20.0},
                        {e_gn_d_lkunstst, 20.0},
                        {e_gn_d_l16_25, 20.0},
                        {e_gn_d_l1970_1979, 20.0}},
                       {{e_gn_i_hdruck, 6}, {e_gn_i_regelanlage, 1}, {e_gn_i_zdruck, 2}});
    // The 3 house connections count as 1 to 5 bar and the 2.0 of mains as unknown; the 8 house
    // regulators must appear in no report.
    neues_bestandsnetz(9, kBestandBetrieb, "00005", kBestandJahr,
                       {{e_gn_d_lhadnx, 1.0},
                        {e_gn_d_lhawerkstoffx, 1.0},
                        {e_gn_d_lhabaujahrx, 1.0},
                        {e_gn_d_ldnx, 2.0},
                        {e_gn_d_lwerkstoffx, 2.0},
                        {e_gn_d_lbaujahrx, 2.0}},
                       {{e_gn_i_ahadnx, 3}, {e_gn_i_hdruck, 8}, {e_gn_i_messanlage, 5}});
    // Values of 1000 make it obvious in a total if the operator numbers were compared as numbers.
    neues_bestandsnetz(2, "815", "00009", kBestandJahr,
                       {{e_gn_d_lhadnx, 1000.0}, {e_gn_d_lhawerkstoffx, 1000.0}, {e_gn_d_lhabaujahrx, 1000.0}},
                       {{e_gn_i_ahadnx, 1000}, {e_gn_i_zaehler, 1000}});
}

// A net that breaks DVGW30 (house connections by diameter and by material
// differ).
inline void baue_fehlerhaftes_bestandsnetz(int stufe, const char* nr)
{
    // 5.0 by diameter and year stands against 1.0 by material. A report is blocked by this net
    // only if its stages include the given one.
    neues_bestandsnetz(stufe, kBestandBetrieb, nr, kBestandJahr,
                       {{e_gn_d_lhadnx, 5.0}, {e_gn_d_lhawerkstoffx, 1.0}, {e_gn_d_lhabaujahrx, 5.0},
                        {e_gn_d_ldn100, 1.0}});
}

}  // namespace orvesta::test
