// Right levels with their codes and names, change-log entry texts, base-set
// labels of the evaluations and two value helpers.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <cstdint>

// Levels 0 "R" read, 1 "S" stoer, 2 "N" netze, 3 "W" write, 4 "G" grant,
// 5 "A" admin, 6 "D" default, 7 "F" schutz; 99999999 for an unknown text.
int recht_aus_kennung(const CQString& kennung);
int recht_aus_name(const CQString& name);
// "" for 99999999, "?" for another number outside the table.
CQString recht_kennung(int recht);
// "?" for any number outside the table.
CQString recht_name(int recht);

// Change-log entry kinds 0..25; "Unbekannt" otherwise (translated).
CQString protokoll_art_text(int art);
// Base-set labels of the evaluations; "?baseset?" otherwise.
CQString basisset_text(int nummer);

// 0.0 for 99999999.0 or a number whose integer part is 99999999.
double wert_oder_null(double wert);
// Decimal text without fill characters.
CQString formatiere_zahl(int64_t wert);
