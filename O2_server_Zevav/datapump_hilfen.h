// What the data pump's operation files share: the message forms of faults
// and networks and the fault built from a request.
#pragma once

#include "zevav/model/nachrichtentext.h"

#include <memory>

class CGGDatensatz;
class CGGDatensatzBasis;
class CStoerung;

namespace o2_zevav {
class MCGGDatensatz;
class MCGGDatensatzBasis;
class MCSt_base;
class MCStoerung;
class MStoerung;
}  // namespace o2_zevav

namespace datapump {

inline std::string utf8(const QString& text) { return nachricht_utf8(text); }
inline CQString text(const std::string& utf8) { return nachricht_text(utf8); }

// Stored records are sent only to a session that may read their network
// (by database id); a network without database id holds nothing of the
// database.
bool darf_netz_senden(int netz_id);
bool darf_senden(const CGGDatensatzBasis& netz);
// A fault by its network, else by the network id it carries.
bool darf_senden(const CStoerung& stoerung);
// The database id of the network a fault in memory belongs to; -1 none.
int netz_id_der_stoerung(const CStoerung& stoerung);
CQString keine_schreibberechtigung(const CStoerung& stoerung);
// A fault that the server creates: created by the session's user now,
// whatever the request said.
void stemple_neue_stoerung(CStoerung& stoerung);

// Base data and, for a full network, its values.
void fuelle_netz(const CGGDatensatzBasis& netz, o2_zevav::MCGGDatensatzBasis& b, o2_zevav::MCGGDatensatz& gg);
void fuelle_stoerung(const CStoerung& stoerung, o2_zevav::MStoerung& nachricht);
// A new fault record from the base part and then the fault part.
std::unique_ptr<CStoerung> baue_stoerung(const o2_zevav::MCSt_base& b, const o2_zevav::MCStoerung& st);
// A new full network for one call (not put into the network list): users,
// times and rights stay the server's; the message's database id only with
// mit_id, else -1 (a new row).
std::shared_ptr<CGGDatensatz> baue_netz(const o2_zevav::MCGGDatensatzBasis& b, const o2_zevav::MCGGDatensatz& gg,
                                        bool mit_id);

}  // namespace datapump
