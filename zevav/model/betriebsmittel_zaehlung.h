// The per-fault counting of the equipment statistics: how one fault, and the
// further fault locations of a multiple-earth-fault fault, enter the
// counters and duration samples of an evaluation instance, and the two
// further-location rates read from them.
#pragma once

class CAuswertungBasis;
class CStoerung;

// Appends the fault to the instance's faults and counts it (relevant
// faults, outages by outage kind and effect, manual switch-offs, earth
// faults, effects 1/3 and 2 to 11); the common-mode outages count only for
// the instance named "Freileitung CM" (translated). A negative duration
// throws CFehler "Unplausibel: Stoerungsdauer < 0"; what was counted before
// stays counted.
void zaehle_stoerung(CAuswertungBasis& instanz, CStoerung& stoerung);
// For a relevant fault of fault kind "40": every location after the first
// for which the instance's ist_fehlerort holds (asked of every location, the
// first included) counts as a further location, with its duration when not
// 0, and for outage kind "4" also as a multiple outage. Other faults: nothing.
void zaehle_weitere_fehlerorte(CAuswertungBasis& instanz, CStoerung& stoerung);
// fanz_folgeorte (fanz_folgeorte_mehrfach) / S2 / (n / S4), S2 and S4 the
// network values 2 and 4 summed over the instance key; 0 when S2, S4 or n
// is 0.
double gib_folgeortrate(const CAuswertungBasis& instanz, double n);
double gib_mehrfachfolgeortrate(const CAuswertungBasis& instanz, double n);
