// Comparison of a fault with its former state (the rows of its change
// history).
#pragma once

class CStoerung;

// Rebuilds the fault's change history from the comparison with vergleich,
// its former state (null: one row "Vergleich nicht vorhanden"): the noted
// rows restamped, then one row per changed attribute, the fault locations
// pairwise. A force-majeure code without VDN code throws CFehler with the
// rows so far kept.
void vergleiche_stoerung(CStoerung& stoerung, const CStoerung* vergleich);
