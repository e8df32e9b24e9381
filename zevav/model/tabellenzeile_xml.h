// The columns of one table row (CDBDaten) as child elements of the writer's
// current element, as the fault's sub-records of generic tables write them
// into the exchange XML.
#pragma once

#include "foundation/widgets/cxmlschreiber.h"

#include <functional>

class CDBDaten;

// Attributes of a text column's element (the column and its text).
using FSpaltenAttribute = std::function<CXmlAttribute(unsigned spalte, const CQString& text)>;

// One element per column of the row's table, named by its database column,
// kind by kind, each in the description's order: times (invalid ones left
// out), flags as "1"/"0", integer and enumerator columns (0 and 99999999
// left out unless the writer writes empty values), numbers (0 counts as
// unset; the export's decimals), texts when not empty. Text lists and long
// texts are not written. Nothing for a row without table.
void schreibe_tabellenzeile_xml(CXmlSchreiber& x, const CDBDaten& daten,
                                const FSpaltenAttribute& text_attribute = FSpaltenAttribute());
