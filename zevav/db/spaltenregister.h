// Column registries of the fault-list SELECT builders: each builder records,
// in select order, the column ids it selects, and the row readers find a
// column's position in the row through the registry of the statement they
// read. The first entry is the table's own id column (position 0).
// Process-wide and not locked: build a statement and read its rows on one
// thread before the same builder runs again.
#pragma once

#include <vector>

namespace CImport {

enum class ESpaltenregister { Stoerung, Fehlerort, Vu };

// The registry itself (the builders empty and refill it).
std::vector<unsigned int>& gib_spaltenregister(ESpaltenregister welches);

// Position of the first entry equal to the column id; -1 when the last
// statement did not select the column (the reader then leaves its field
// alone instead of reading another column).
int gib_stoe_spaltenposition(unsigned int spalte);
int gib_fe_spaltenposition(unsigned int spalte);
int gib_vu_spaltenposition(unsigned int spalte);

// Number of columns the last statement of that table selected.
int gib_anzahl_registrierter_spalten(ESpaltenregister welches);

}  // namespace CImport
