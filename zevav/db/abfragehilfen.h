// Helpers shared by the fault row readers and the statement writers: the
// result position of a column of the last fault, fault-location or
// supply-interruption SELECT, a date-time column of an INSERT or UPDATE
// being built, and the fixed switch of the import operations.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

class CSqlFelder;

namespace CImport {

// Position in the column registry of the last SELECT of that table (the id
// column is 0); -1 when that statement did not select the column, so that
// no reader takes the id column for it.
int gib_spaltenindex_stoerung(int spalte);
int gib_spaltenindex_fehlerort(int spalte);
int gib_spaltenindex_vu(int spalte);

// Appends the column and its value (bound; NULL for an invalid time) to the
// statement being built in felder, in INSERT or UPDATE form.
void schreibe_zeitfeld(bool einfuegen, CSqlFelder& felder, CQString spalte, CZeitVDN zeit,
                       bool millisekunden);

// Always false: the branches it guards in the imports never run.
inline bool gib_false() { return false; }

}  // namespace CImport
