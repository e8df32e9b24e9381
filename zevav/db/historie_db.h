// A fault's change history in the history table: the entries of one save
// written in one transaction, and the stored entries read back. In the
// client the server does both; inside the server the SQL runs on its
// connection, with the session's rights on the fault's stored network.
#pragma once

#include "zevav/model/chistorieeintrag.h"

#include "foundation/steuer/cqstring.h"

#include <vector>

namespace CImport {

// Writes the entries of the fault stid: all or none. Date and user of each
// entry are those of the writer (inside the server: its clock and the
// session's login), whatever the entries say. Empty on success.
CQString schreibeHistorie(int stid, const std::vector<CHistorieEintrag>& eintraege);
// The stored entries of the fault stid. gelesen: the entries are those of a
// reading (false, with an empty result, when there is nothing to read from:
// no database or no history table). The error text otherwise.
CQString leseHistorie(int stid, std::vector<CHistorieEintrag>& eintraege, bool& gelesen);

// Client: the server writes and reads.
CQString o2_client_schreibeHistorie(int stid, const std::vector<CHistorieEintrag>& eintraege);
CQString o2_client_leseHistorie(int stid, std::vector<CHistorieEintrag>& eintraege, bool& gelesen);

// Server: the write right (write) or read right (read) on the network of
// the fault's stored row; a fault without row is refused.
CQString o2_server_schreibeHistorie(int stid, const std::vector<CHistorieEintrag>& eintraege);
CQString o2_server_leseHistorie(int stid, std::vector<CHistorieEintrag>& eintraege, bool& gelesen);

}  // namespace CImport
