// The text search of a sector evaluation on one column value of a record,
// by the column's data type: yes/no, text, date and time, and whole
// numbers as their decimal text (an unset number matches nothing).
#pragma once

#include "foundation/steuer/cqstring.h"

class CBasisAuswertungen;
class CSektorDatensatz;

// entschieden (when given) is false for a type the search does not compare;
// the answer is then true.
bool passt_sektor_suchwert(CBasisAuswertungen& auswertung, const CQString& suchtext, const CSektorDatensatz& satz,
                           int spalte, unsigned int typ, bool* entschieden = nullptr);
