// Conversion of a network record to and from its two protocol messages:
// MCGGDatensatzBasis (the basis) and MCGGDatensatz (the value tables and
// further members of a full record). A sender converts the basis and, for a
// full network, the values; a receiver creates the record and applies both.
#pragma once

class CGGDatensatz;
class CGGDatensatzBasis;

namespace o2_zevav {
class MCGGDatensatz;
class MCGGDatensatzBasis;
}  // namespace o2_zevav

// Every field but fschreibstatus (it stays false).
void basis_in_message(const CGGDatensatzBasis& netz, o2_zevav::MCGGDatensatzBasis& nachricht);
// Every member the message carries but fschreibstatus; the others stay.
void basis_aus_message(CGGDatensatzBasis& netz, const o2_zevav::MCGGDatensatzBasis& nachricht);
// The server's reading of a client's message: the record keeps its database
// ids, write rights, protocol action, users and times (the server decides
// and stamps them itself).
void basis_aus_client_message(CGGDatensatzBasis& netz, const o2_zevav::MCGGDatensatzBasis& nachricht);

// Every carried key of every table (99999999 for a value not set), the
// comment, the component list and the feeding-network key.
void werte_in_message(const CGGDatensatz& netz, o2_zevav::MCGGDatensatz& nachricht);
// Replaces the tables (entries in ascending key order, not merged), the
// comment, the component list and the feeding-network key.
void werte_aus_message(CGGDatensatz& netz, const o2_zevav::MCGGDatensatz& nachricht);
