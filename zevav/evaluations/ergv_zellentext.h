// The text of a cell of an evaluation's result table, for the row actions
// of the evaluations that keep their rows in ergv.
#pragma once

#include "foundation/steuer/cqstring.h"

class CAuswertungen;

// The cell as the window shows it (the user may have sorted the table);
// without a window the row of ergv in key order as fuelle_zeile builds it.
// Empty outside the table.
CQString gib_ergv_zellentext(CAuswertungen& auswertung, int zeile, int spalte);
