#include "zevav/evaluations/causwertungen.h"

// Whether a SEQ setting is ticked: not yet read.
bool CAuswertungen::hat_filter() { return false; }

// Search filter on a network record: nothing passes until it is built.
bool CAuswertungen::pruefe_suchfilter_netz(CGGDatensatz*) { return false; }

// Fault filter from the settings: off until it is read.
bool CAuswertungen::set_stoerungs_filter() { return b_filter_stoerung; }
// Fault filter tests: nothing passes until the filter is built.
bool CAuswertungen::pruefe_stoerungsfilter(CStoerung*, CVDNFehlerort*, CVu_base*) { return false; }
bool CAuswertungen::pruefe_stoerungsfilter_basis(CSt_base*) { return false; }
// Damage filter: inactive until it is read.
bool CAuswertungen::set_schadens_filter() { return false; }
bool CAuswertungen::pruefe_schadensfilter(CSchaden*) { return false; }
