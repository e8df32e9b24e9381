// Fixed ids of control-data keys.
#pragma once

#include <cstdint>
#include <map>
#include <string>

using CSteuerIdTabelle = std::map<std::string, int32_t>;

// The id table (built on first use, never changed afterwards).
const CSteuerIdTabelle& gib_sch_id_tabelle();
// The key's id, or 99999999 when the key is not in the table (exact,
// byte-wise comparison).
int32_t gib_sch_id(const std::string& schluessel);
