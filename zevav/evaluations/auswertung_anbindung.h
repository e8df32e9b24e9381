// What the electricity evaluations take from the electricity module; each
// member is set by the module's start, absent members answer false/empty.
#pragma once

#include <functional>

struct SAuswertungAnbindung {
};

SAuswertungAnbindung& gib_auswertung_anbindung();
