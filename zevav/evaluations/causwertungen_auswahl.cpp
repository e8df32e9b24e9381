#include "zevav/evaluations/causwertungen.h"

// Operator numbers of the networks of the year: none until the networks
// are asked.
std::set<CQString> CAuswertungen::gib_evu_menge() { return {}; }
// Operator selections with their display texts: none yet.
QMap<CQString, CQString> CAuswertungen::gib_evu_liste() { return {}; }
// Regions of the operator file: none yet.
int CAuswertungen::gib_anzahl_sondereintraege() { return 0; }

void CAuswertungen::setze_auswahl_zwei(CQString name, bool gewaehlt, int kennung, int art, CQString label,
                                       CQString tooltip)
{
    // Electricity pick lists are added to the entry here later.
    CBasisAuswertungen::setze_auswahl_zwei(name, gewaehlt, kennung, art, label, tooltip);
}

// Years of the networks in memory: none until the networks are asked.
std::set<int> CAuswertungen::gib_jahre() { return {}; }
