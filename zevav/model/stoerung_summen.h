// Sums of one per-fault figure over a set of faults whose interruption
// begins in [von, bis), with the number of faults that added a value. An
// element is a full fault or a base record; a value of 99999999 is left
// out. An empty set, or none in range, gives (0, 0).
#pragma once

#include "foundation/widgets/czeitvdn.h"

#include <set>
#include <utility>

class CSt_base;

using CStoerungsmenge = std::set<CSt_base*>;

// Interrupted customers (gebiet 99999999: every area).
std::pair<int, int> summiere_vu_anzahl(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                       int auswahl, int dauerklasse, unsigned gebiet);
// Interrupted apparent power times the fault's weight of the selection; a
// weight of 0 leaves the fault out.
std::pair<double, int> summiere_vu_summe(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                         int auswahl, int dauerklasse);
std::pair<int, int> summiere_vu_stationen(const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                          const CZeitVDN& bis, int auswahl, int dauerklasse);
std::pair<double, int> summiere_vu_kundenminuten(const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                 const CZeitVDN& bis, int auswahl, int dauerklasse, unsigned gebiet);
// MVA-minutes.
std::pair<double, int> summiere_vu_wert(const CStoerungsmenge& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                                        int auswahl, int dauerklasse);
// Station-minutes of a full fault; a base record adds its customer-minutes.
std::pair<double, int> summiere_vu_stationenmin(const CStoerungsmenge& stoerungen, const CZeitVDN& von,
                                                const CZeitVDN& bis, int auswahl, int dauerklasse);
