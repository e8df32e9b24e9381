// The equipment list of customer version 2 from the customer table
// murvask_gb_ms (columns betriebsmittel, betriebsmittelname).
#pragma once

#include <QStringList>

// Read afresh at every call with the wait cursor shown: one entry per
// distinct row, identifier (trimmed), a TAB and name (trimmed), ascending;
// empty when the query fails (reported).
QStringList gib_gestoerte_betriebsmittel();
