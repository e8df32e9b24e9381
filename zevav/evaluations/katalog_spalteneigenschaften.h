// Properties of the shared result columns (ids 0 to 568, 1001 to 1003) and of
// the reliability key figures: record level, value number, format code and
// totals flag; and the text columns the list evaluations search.
//
// Record level: 0 the fault, 1 a fault location, 2 a supply-restoration
// stage, 3 a reliability value of the network, 99999999 none.
// Format code: -2 date and time, -1 text, 0 whole number, n > 0 decimals.
#pragma once

#include "zevav/model/cdateninterface.h"

#include <cstdint>
#include <vector>

int gib_datensatzebene(const int& spalte);
int gib_wertnummer(const int& spalte);
// Depends on the database kind and "/Orvesta/Zeitformat" for a few ids.
int gib_wert_nachkommastellen(const int& spalte);
bool ist_summenspalte_wert(const int& spalte);

int gib_kenngroesse_datensatzebene(const int& kenngroesse);
int gib_kenngroesse_nummer(const int& kenngroesse);
int gib_kenngroesse_nachkommastellen(const int& kenngroesse);

// 99999999: every text column in id order, then evall_stid; 0 to 3: the
// common columns and those of the list level; any other: the common ones.
std::vector<int> gib_suchspalten(uint32_t ebene);

// The evaluation data interface is gib_auswertungs_daten_interface() of
// zevav/model/cdateninterface.h (null while none is registered).
