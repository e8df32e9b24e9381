// Fault statistics 2: the run.
#include "zevav/evaluations/causwertstoe2.h"

bool CAuswertStoe2::passt_dauerklasse(uint32_t dauer, int32_t klasse)
{
    // An unknown duration passes no class.
    if (dauer == static_cast<uint32_t>(NICHT_GESETZT)) return false;
    switch (klasse) {
    case 0: return dauer > 1;
    case 1: return dauer <= 60;
    case 2: return dauer > 60;
    case 3: return dauer <= 180;
    case 4: return dauer > 180;
    case 5: return dauer <= 300;
    case 6: return dauer > 300;
    default: return false;
    }
}

int CAuswertStoe2::gib_ausfallart_kategorie(const CQString&, bool) { return -1; }
uint32_t CAuswertStoe2::gib_netzbezug(int) { return 0; }

bool CAuswertStoe2::berechne()
{
    erg.clear();
    num_of_rows = 0;
    return true;
}
