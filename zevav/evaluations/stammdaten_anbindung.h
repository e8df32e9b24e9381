// Hooks of the region and site lists into the electricity module: open a
// record in a new entry window. Unset: the row action only beeps.
#pragma once

#include <functional>

class CRegion;
class CStandort;

struct SStammdatenAnbindung {
    std::function<void(CRegion* region)> zeige_region;
    std::function<void(CStandort* standort)> zeige_standort;
};

SStammdatenAnbindung& gib_stammdaten_anbindung();
