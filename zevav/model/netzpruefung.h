// Plausibility rules of a network's yearly data. Each rule set reads the
// values of the data record (the mother of a virtual network), appends one
// message per fired rule to the text (code, " : ", rule text, the literal
// four characters "\n\n"; netzregeln.h) and returns true when a rule fired.
// A network whose data record cannot be found replaces the text with an
// error and counts as fired. The rule sets only read.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include <QString>

// Schemas 0 and 2.
bool pruefe_netzregeln_schema_a(const CNetzZeiger& netz, QString& text);
// Schemas 1, 3 and 4.
bool pruefe_netzregeln_schema_b(const CNetzZeiger& netz, QString& text);
// Rule set 1 has no rules: passed for every network.
inline bool pruefe_netzregeln_gruppe_1(const CNetzZeiger&, QString&) { return true; }
// Runs the rule set of the network's schema (none for another schema),
// sets fpruefstatus to 1 (passed) or 2 and returns passed.
bool pruefe_netz(const CNetzZeiger& netz, QString& text);
