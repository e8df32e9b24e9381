#include "zevav/evaluations/causwertungen.h"

// Fault-location counts and classification values: not counted yet.
int CAuswertungen::zaehle_fehlerort(CVDNFehlerort*, bool, bool, int) { return 0; }
int CAuswertungen::zaehle_fehlerorte_basis(CSt_base*, bool, int, int) { return 0; }
int CAuswertungen::zaehle_fehlerorte(CStoerung*, bool, int, int) { return 0; }
int CAuswertungen::gib_stoerungswert_basis(CSt_base*, int) { return -1; }
int CAuswertungen::gib_stoerungswert(CStoerung*, int) { return -1; }
// Relating to the population and percentages: not computed yet.
void CAuswertungen::beziehe_auf_bestand() {}
bool CAuswertungen::berechne_prozente(int) { return false; }
