// The remark and force-majeure text passes of the fault-list read: one
// statement each over all faults, every row attached to its fault through
// the fault registry.
#pragma once

#include "foundation/steuer/cqstring.h"

class CQLogBase;

namespace CImport {

// Passes: count the fault table when the driver gives no result sizes
// (nothing to do below 1), then run the loop. Rows attached (never
// negative). The log may be null.
int readBLmain(CQLogBase* log);
int readHGmain(CQLogBase* log);

// Loops over the rows of sql: anzahl the expected rows (-1 unknown, 0
// unknown or, with a selection of the fault list, none). Rows attached;
// 0 when the statement failed. Exceptions end the loop and are logged.
int readBLloop(const CQString& sql, int anzahl, CQLogBase* log);
int readHGloop(const CQString& sql, int anzahl, CQLogBase* log);

}  // namespace CImport
