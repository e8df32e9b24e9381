// Fault-location rows (table edbt_fehl): one result row of selectFE into a
// new location of its fault, and one location of a fault into a new row.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <cstdint>

class CStoerung;
class CVDNFehlerort;
class QSqlQuery;

namespace CImport {

// The row becomes a new location of the fault (found true). nachschlagen:
// the fault is the registered one of the row's fault id and the argument is
// left alone; a fault that is not registered gives no location and no error.
// Columns the last selectFE did not select leave their fields alone.
CQString leseFEZeile(QSqlQuery& abfrage, bool& gefunden, CStoerung*& stoerung, bool nachschlagen);

// Writes the location as a new row of the fault with that running number,
// the values bound; then the equipment name as long text. Error text, empty
// on success.
CQString insupFEPrivat(uint32_t stoerungsId, uint32_t laufnummer, CVDNFehlerort& fehlerort);

}  // namespace CImport
