// Applying a stored configuration and the default year.
#include "evaluations/cbasisauswertungen.h"

bool CBasisAuswertungen::uebernehme_konfiguration(CBasisAuswertKonf*)
{
    return false;
}

void CBasisAuswertungen::setze_standardjahr()
{
    const std::set<int> jahre = gib_jahre();
    if (!jahre.empty()) {
        int hoechstes = 0;
        for (int j : jahre) hoechstes = std::max(hoechstes, j);
        auswertejahr = hoechstes;
    } else if (ist_auswertungsversion()) {
        auswertejahr = 0;
    }
}
