// Loading the fault list from the electricity database: the fault rows
// (all, or those the network filter and the user's fault selection filter
// leave), then the sub-records of all loaded faults in one pass per kind,
// the derived state and the upgrade steps an older database asks for.
#pragma once

#include "foundation/steuer/cqstring.h"

class CQLogBase;

namespace CImport {

// Fills the fault list (gib_alle_stoerungen); log is the job's log (null
// in the server). Always SQL on this process's connection.
void ImpDBStoerung(CQLogBase* log);

// The fault selection filter's WHERE text (" WHERE ( ... );") as the
// condition of the filter-table fill: its own opening "WHERE (" and its
// closing ");" taken off (letter case ignored); the same text inside values
// stays.
CQString gib_filterbedingung_ohne_rahmen(const CQString& where_text);

}  // namespace CImport
