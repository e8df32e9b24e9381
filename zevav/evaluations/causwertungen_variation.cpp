#include "zevav/evaluations/causwertungen.h"

bool CAuswertungen::setze_anlassklasse(uint64_t, CASchluessel&, int, int) { return false; }
bool CAuswertungen::setze_anlass_text(uint64_t, CASchluessel&, const CQString&, int) { return false; }
bool CAuswertungen::setze_anlass(uint64_t, CASchluessel&, int) { return false; }
bool CAuswertungen::setze_upar1(uint64_t, CASchluessel&, int) { return false; }
bool CAuswertungen::setze_upar2(uint64_t, CASchluessel&, int) { return false; }
bool CAuswertungen::setze_upar3(uint64_t, CASchluessel&, int) { return false; }
bool CAuswertungen::setze_fe_code(uint64_t, CASchluessel&) { return false; }
