// Helpers the sewage database operations share.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "sektor/csektoranweisung.h"
#include "sektor/csektorsperren.h"

class CAWDataBase;

namespace aw_db {

// The lock columns of networks and faults.
SSektorSperre gib_sperre(unsigned int tabelle);

// The key columns of a network row.
struct SNetzschluessel {
    int jahr = 0;
    CQString evunr;
    CQString netznr;
};
// False when the network table is empty, the row is missing or the
// statement failed (reported, with a message box).
bool lies_netzschluessel(CAWDataBase& db, int netzid, SNetzschluessel& schluessel);

// The described table with its checked names.
sektor_anweisungen::SSektorSatz gib_satz(CAWDataBase& db, unsigned int tabelle);

}  // namespace aw_db
