#include "zevav/evaluations/causwertungen.h"

void CAuswertungen::erzeuge_ergebniszeilen(int, int, bool, bool) {}

uint64_t CAuswertungen::gib_seq_basis(const CASchluessel&, const CASchluessel&) { return 0; }
