// The yearly statistics check of an Austrian operator's networks: large
// totals and large changes against the previous year, as the "Stat" rules
// of the network rule tables (kind 1).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>

#include <cstdint>

// Appends one rule text per finding to text; true when text is empty
// afterwards.
bool pruefe_vuv_netzstatistik(uint32_t jahr, const CQString& evunummer, QString& text);
