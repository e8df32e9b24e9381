// The figures of the odorisation statistics page: the gas data model
// rebuilds its odour-report statistics for the record's year, operator and
// partial network, and each used odorant with an entry gets its row.
#pragma once

#include "gas/anlagen/odorierung_spalten.h"

#include <QString>

#include <array>
#include <optional>

class COdorierung;

// All reports, false, confirmed, confirmed at a house connection inside,
// outside, at a customer installation, at a supply line.
using SOdorierungStatistikZeile = std::array<QString, 7>;
using SOdorierungStatistik = std::array<std::optional<SOdorierungStatistikZeile>, kOdoranten>;

// Row N - 1 is odorant N; empty where the odorant is not used in the record
// or no fault was attributed to it. Replaces the data model's table.
SOdorierungStatistik berechne_odorierung_statistik(const COdorierung& odorierung);
