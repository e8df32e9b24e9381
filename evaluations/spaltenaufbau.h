// The column lists of an evaluation's result table built from its key
// columns and active results, for the sectors whose evaluations describe
// their columns by number formats.
#pragma once

class CBasisAuswertungen;

// The key columns (headings, formats) first, then the active results
// (headings, meanings, sum flags, formats).
void baue_spalten_aus_formaten(CBasisAuswertungen& auswertung);
// Type code of a table column of a number format: -4 14, -3 15, -2 16,
// -1 10, 0 2, any other 6.
int gib_spaltentypcode(int format);
