// Which column identifiers of a water network belong to which DVGW section
// and in which order, which inventory value a value refers to and which
// column category it falls into.
#pragma once

#include <vector>

// Kind 11 main and supply lines (2013), 12 feeder lines (2013); any other
// kind the older layout: change values for kinds 0 and 1, breakdown values
// for kinds 0 and 2.
std::vector<int> gib_dvgw_feldliste(int art);
// Connection lines: 14 identifiers in the 2013 layout, 54 in the older one.
std::vector<int> gib_dvgw_anschlussfelder(bool layout_2013);
// Fittings: 3 identifiers in the 2013 layout, 11 in the older one.
std::vector<int> gib_dvgw_bauteilfelder(bool layout_2013);
// The inventory identifier a value refers to; 0 when there is none.
unsigned int gib_bezugsfeld(unsigned int spalte);
// 68 inventory, 566 to 570 change kinds, 1001, 1018/1019, 1118/1119;
// 99999999 when there is none.
unsigned int gib_feldkategorie(unsigned int spalte);
