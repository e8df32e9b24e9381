// The DISQUAL quantities from sums: interruption frequency Hu [1/a],
// unavailability Qu [min/a] and mean interruption duration Tu [min] of a
// network total (customers, rated power Sr or stations), the interrupted
// quantity and the quantity times the duration, with the annualisation of
// a period. Pure functions: the DISQUAL evaluation feeds them from faults,
// exports may feed them from their own entries.
#pragma once

#include "foundation/widgets/czeitvdn.h"

namespace disqual_kennzahlen {

// A cell or sum without value.
constexpr double KEIN_WERT = 99999999.0;

// Result column ids of the three indices and of the sums behind them.
constexpr int SPALTE_TU = 56;
constexpr int SPALTE_HU = 57;
constexpr int SPALTE_QU = 58;
constexpr int SPALTE_KUNDEN_NETZ = 232;        // customers of the networks
constexpr int SPALTE_SR_NETZ = 233;            // rated power of the networks
constexpr int SPALTE_KUNDEN_STOERUNG = 234;    // interrupted customers
constexpr int SPALTE_SR_STOERUNG = 235;        // interrupted rated power
constexpr int SPALTE_KUNDENMINUTEN = 236;      // customers * duration
constexpr int SPALTE_SR_MINUTEN = 237;         // Sr * duration
constexpr int SPALTE_STATIONEN_NETZ = 409;     // stations of the networks
constexpr int SPALTE_STATIONEN_STOERUNG = 413; // interrupted stations
constexpr int SPALTE_STATIONENMINUTEN = 527;   // stations * duration

// Weighting of the medium-voltage rows ("DISQUAL Methode in MS").
constexpr int METHODE_KUNDEN = 122;
constexpr int METHODE_LEISTUNG = 123;
constexpr int METHODE_STATIONEN = 124;

// Seconds from 1 January 00:00:00 to 31 December 23:59:59 of the year.
double gib_jahressekunden(int jahr);

// Annualisation factor F = seconds of the begin's year * (end year - begin
// year + 1) / seconds from begin to end; exactly 1 for a calendar year,
// 0 for an invalid or empty period.
double gib_jahresfaktor(const CZeitVDN& beginn, const CZeitVDN& ende);

// Year fraction P of the network sums: seconds from begin to end over the
// seconds of the begin's year * (end year - begin year + 1); 0 for an
// invalid period.
double gib_jahresanteil(const CZeitVDN& beginn, const CZeitVDN& ende);

// zaehler / nenner when nenner > 0 and neither is KEIN_WERT; else ersatz.
double teile(double zaehler, double nenner, double ersatz);

struct SIndizes {
    double tu = 0.0;
    double hu = 0.0;
    double qu = 0.0;
};

// Tu = minuten / unterbrochen; Hu = unterbrochen / bestand * faktor;
// Qu = minuten / bestand * faktor. A quotient that cannot be formed (divisor
// not above 0, or a term KEIN_WERT) gives ersatz: 0 in the evaluation,
// KEIN_WERT where a cell is to stay empty.
SIndizes berechne_indizes(double bestand, double unterbrochen, double minuten, double faktor, double ersatz);

// The sum columns of a weighting method: network total, interrupted
// quantity and quantity * duration. 122 (232, 234, 236), 123 (233, 235,
// 237), 124 (409, 413, 527); false (spalten unchanged) for another value.
struct SSummenspalten {
    int bestand = 0;
    int unterbrochen = 0;
    int minuten = 0;
};
bool gib_summenspalten(int methode, SSummenspalten& spalten);

}  // namespace disqual_kennzahlen
