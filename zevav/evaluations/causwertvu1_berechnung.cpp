// The supply-interruption statistics: the run over the loaded faults.
#include "zevav/evaluations/causwertvu1.h"

#include "zevav/model/vdncodes.h"

bool CAuswertVU1::passt_dauerklasse(uint32_t, uint32_t) { return false; }
bool CAuswertVU1::passt_hoehere_gewalt(int, bool, int) { return true; }
bool CAuswertVU1::passt_planmodus(uint32_t, int, int, int, bool) { return true; }
bool CAuswertVU1::ist_rueckwirkungsanlass(int) { return false; }
bool CAuswertVU1::berechne() { return true; }
