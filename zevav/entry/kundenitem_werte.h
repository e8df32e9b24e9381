// Count texts and the editable test of the customer fault-location items.
#pragma once

#include <QString>

#include <cstdint>

class CVDNFehlerort;

namespace kundenitem {

// An unsigned decimal number that fits a 32-bit int; 99999999 (not given)
// for an empty text or one that is none.
int32_t anzahl_wert(const QString& text);
// The count as unsigned decimal text; empty for 99999999.
QString anzahl_text(int32_t wert);
// A record is bound, the item is editable and the record's fault (when it
// has one) is open for editing.
bool ist_aenderbar(const CVDNFehlerort* fehlerort, bool bearbeitbar);

}  // namespace kundenitem
