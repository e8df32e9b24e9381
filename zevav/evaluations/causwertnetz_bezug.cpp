#include "zevav/evaluations/causwertnetz.h"

bool CAuswertNetz::bereite_bezug_vor() { return berechne_netzstatistik(false); }
double CAuswertNetz::gib_bezugswert(CASchluessel) { return 0; }
bool CAuswertNetz::bereite_betriebsmittel_vor() { return berechne_netzstatistik(false); }
double CAuswertNetz::gib_betriebsmittelwert(CASchluessel, int32_t) { return 0; }
int32_t CAuswertNetz::gib_betriebsmittelspalte(const CQString&) { return 1; }
bool CAuswertNetz::ist_betriebsmittelspalte(int32_t) { return false; }
double CAuswertNetz::gib_bestandswert(const CASchluessel&, uint32_t) { return 0; }
