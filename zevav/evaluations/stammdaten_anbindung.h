// Hooks of the region and site lists into the electricity module: open a
// record in a new entry window (unset: the row action only beeps); close
// the first entry window showing a record before it is deleted.
#pragma once

#include <functional>

class CRegion;
class CStandort;

struct SStammdatenAnbindung {
    std::function<void(CRegion* region)> zeige_region;
    std::function<void(CStandort* standort)> zeige_standort;
    std::function<void(CRegion* region)> schliesse_region;
    std::function<void(CStandort* standort)> schliesse_standort;
};

SStammdatenAnbindung& gib_stammdaten_anbindung();
