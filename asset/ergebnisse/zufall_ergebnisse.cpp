// The asset results' way to the program-wide random generator.
#include "asset/ergebnisse/zufall_ergebnisse.h"

#include "foundation/core/math/zufall.h"

void zufall_start(int aseed) { setze_startwert_global(aseed); }

double zufall_gleichverteilt() { return gleichverteilt_global(); }
