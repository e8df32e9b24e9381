// The row operations of the gas evaluations that keep one variant row per
// row key (fzellen): the selection key and the loading of a run, walking
// the rows, the key cells of the output row and the fault a row names.
#pragma once

#include "gas/evaluations/cgasauswertungen.h"

#include <functional>

namespace gas_zellenzeilen {

using Zeiger = CGasAuswertungen::ZellenMap::iterator;
// The key cell of a kind other than 1, 2, 4, 5 and 6.
using FWeitereZelle = std::function<QVariant(int art, const CGasAuswertSchluessel& schluessel)>;

// The selection key of a run (ffiltersatz): net and fault number "?", the
// four numbers 0; with every operator chosen and no operator variation the
// operator key column is added, so that the operators' rows stay apart.
void bereite_auswahl_vor(CGasAuswertungen& a);
// Reads the complete fault when it is not yet; a failed read is logged, the
// log window shown, and the answer is false.
bool lade_vollstaendig(CGasStoerung& stoerung);

// First row: row counter 1, the evaluation's fuelle_zeile; false without rows.
bool erste_zeile(CGasAuswertungen& a, Zeiger& zeiger);
// Next row while the counter stays within the row count.
bool naechste_zeile(CGasAuswertungen& a, Zeiger& zeiger);
// value_vector := the key cells by kind (1 operator, 2 year, 4 pressure
// stage, 5 net number, 6 fault number, others through weitere or empty),
// then the row's cells; false at the end.
bool fuelle_zeile(CGasAuswertungen& a, Zeiger zeiger, const FWeitereZelle& weitere = FWeitereZelle());
// The loaded fault named by the key cells of the row; operator and year
// start as given.
CGasStoerung* finde_stoerung(CGasAuswertungen& a, Zeiger& zeiger, int zeile, const CQString& betreiber);

}  // namespace gas_zellenzeilen
