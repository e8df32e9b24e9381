// The BNetzA report folder and the lists of report years and network
// identifiers; the code tables and decimals come with bna_schluessel.h.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "zevav/bna/bna_schluessel.h"
#include "zevav/model/bna_kategorien.h"

#include <set>

// The setting "/Privat/BNA_Ausgabeordner".
CQString gib_bna_ausgabeordner();
// ordner + "/" + name, or empty when name is no plain file name (empty,
// "." or "..", or holding a path separator or a drive colon), so that the
// result stays in the folder.
CQString gib_bna_pfad(const CQString& ordner, const CQString& name);

// Report years from the status files "*_*_*_status.conf" of the report
// folder (first part of the name, integers only), ascending.
std::set<int> gib_bna_jahre();
// Network identifiers "operator-network" of a year. Mode 5: from the status
// files "<jahr>_*_*_status.conf" of the report folder; mode 4: from the
// loaded network records of the year with a BNetzA operator number. Any
// other mode: none.
std::set<CQString> gib_bna_netzkennungen(int jahr, int modus);
