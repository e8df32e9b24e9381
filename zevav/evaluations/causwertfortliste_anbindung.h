// What the fault-location list needs of the customer tables, which sit above
// this library. The electricity module fills them at its start; an entry
// left empty gives an empty result (nothing is looked up or written back).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QPair>

#include <functional>

struct SFortlisteAnbindung {
    // Name of the station key in the medium-voltage station table of the
    // network number (customer version 2); empty when none.
    std::function<CQString(const CQString& netz_nr, const CQString& station)> gib_stationsname;
    // Commissioning year and type of the line with the GIS feature id
    // (customer version 24); year 0 and an empty type when none.
    std::function<QPair<int, CQString>(unsigned fid)> gib_kabeldaten;
};

SFortlisteAnbindung& gib_fortliste_anbindung();
