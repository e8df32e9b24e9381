// The duration samples of the equipment statistics (CStatistik<double> of
// the core: mean, population sigma, exponential mean and hyperexponential
// fit) and the result row that every evaluation class writes for the
// reliability-calculation program Tervusk.
#pragma once

#include "foundation/core/math/statistik.h"

#include <iosfwd>
#include <string>

class CAuswertungBasis;

// Print forms of a sample: 0 verbose ("Werte: ", "Erwartungswert: ",
// "Sigma:          ", "Haeufigkeitsklassen" and the class lines), 1 table of
// the class bounds and counts, 2 the class counts only (no line end). The
// samples carry no frequency classes, so those lines are empty.
void schreibe_stichprobe(std::ostream& os, const CStatistik<double>& stichprobe, unsigned ausgabeart);

// Mean of the exponential distribution fitted to the sample (refinement
// depth 5) in hours, as a field of 7 with 2 decimals.
std::string gib_exponentialmittel_feld(const CStatistik<double>& stichprobe);

// One row of 64 ";"-separated fields and a line end for the instance: n is
// the reference quantity of the class, x1..x4 and c1..c4 its extra values
// (0 where it has none). n = 0 writes nothing; with relevant faults it
// throws CQFehler (SYNTAXFEHLER) "Keine Grundgesamtheit bei %1 Stoerungen"
// under "ausgabe_tervusk". Numbers use the program's decimal separator in
// the formatted fields and "." in the plain ones, whatever the C locale.
void schreibe_tervusk_zeile(const CAuswertungBasis& instanz, std::ostream& os, double n, double x1, double x2,
                            double x3, double x4, unsigned c1, unsigned c2, unsigned c3, unsigned c4);
