// SELECT list of the fault table: the columns of the customer version and
// schema version, recorded in select order in the fault column registry so
// that the row readers find a column by its id.
#pragma once

#include "zevav/db/stoerungsspalten.h"

#include "foundation/steuer/cqstring.h"

namespace CImport {


// "SELECT " + the fault columns + " FROM " + tabelle (empty: the fault
// table, and the fault id qualified with its name); no WHERE, no ";".
// Rebuilds the fault column registry.
CQString selectStoerung(const CQString& tabelle);

// Index of the last fault column of the last select list (entries - 1).
int gib_stoe_letzte_spalte();

}  // namespace CImport
