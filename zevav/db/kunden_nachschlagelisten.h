// One-column customer tables of the electricity database read as pick lists:
// the sub-networks and network separations of the high-voltage network.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QList>

// Distinct non-empty values, trimmed, ascending; empty when the query
// failed (reported under "gib_teilnetze" / "gib_netztrennungen").
QList<CQString> gib_teilnetze();
QList<CQString> gib_netztrennungen();
