// Voltage groups and voltage levels of the evaluations and the code lists an
// evaluation walks when it builds its result keys.
//
// Codes: groups 0 (below 1 kV) to 7 (380 kV), levels 10 NS, 11 MS, 12 HS,
// 13 HöS, 20 all voltages; 99999999 none. Which group belongs to which level
// depends on the customer version (asked at every call) and, for 60 kV, on
// the year.
#pragma once

#include <vector>

// The level of a group, a level unchanged; 99999999 for any other code.
// Pass a key's ESpannungsgruppe as int: vdncodes.h has an overload on it.
int gib_spannungsebene(int code, int jahr);
// The lowest (niedrigste) or highest group of a level, a group unchanged;
// 99999999 for any other code.
int gib_spannungsgruppe(int code, int jahr, bool niedrigste);
// [gewaehlt] when gewaehlt is set; else the groups (nach_gruppe) or levels
// between unten and oben.
std::vector<int> gib_spannungswerte(bool nach_gruppe, int gewaehlt, int unten, int oben);
// Network kinds, star-point treatments and earth-fault captures: the
// evaluated codes when gewaehlt is 99999999, else [gewaehlt].
std::vector<int> gib_netzarten(int gewaehlt);
std::vector<int> gib_sternpunkte(int gewaehlt);
std::vector<int> gib_erdschlusswerte(int gewaehlt);
