// Plausibility rules of a network's yearly data. Each rule set reads the
// values of the data record (the mother of a virtual network), appends one
// message per fired rule to the text (code, " : ", rule text, the literal
// four characters "\n\n"; netzregeln.h) and returns true when a rule fired.
// A network whose data record cannot be found replaces the text with an
// error and counts as fired. The rule sets only read.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CStoerung;

// Schemas 0 and 2.
bool pruefe_netzregeln_schema_a(const CNetzZeiger& netz, QString& text);
// Schemas 1, 3 and 4.
bool pruefe_netzregeln_schema_b(const CNetzZeiger& netz, QString& text);
// Rule set 1 has no rules: passed for every network.
inline bool pruefe_netzregeln_gruppe_1(const CNetzZeiger&, QString&) { return true; }
// Statistics rules "Stat01" to "Stat23"; true when passed. They count the
// loaded faults of the network (gib_stoerungen).
bool pruefe_netzstatistikregeln(const CNetzZeiger& netz, QString& text);
// Size rules "ZUV01" to "ZUV05" of schema B networks; true when passed.
bool pruefe_netzkennzahlregeln(const CNetzZeiger& netz, QString& text);

// Runs the rule set of the network's schema (none for another schema),
// sets fpruefstatus to 1 (passed) or 2 and returns passed.
bool pruefe_netz(const CNetzZeiger& netz, QString& text);
// The enabled rule sets (0 always; 1 to 3 from the plausibility classes,
// 3 not for customer versions 4, 12 to 15) into one text: rule-set number
// to passed. Set 3 runs only for schema B networks whose data record is
// medium or high voltage, else it passes.
std::map<int, bool> pruefe_netz_regelwerke(const CNetzZeiger& netz, QString& text);
