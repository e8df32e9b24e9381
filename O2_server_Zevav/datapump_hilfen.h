// What the data pump's operation files share: the message forms of faults
// and networks and the fault built from a request.
#pragma once

#include "zevav/model/nachrichtentext.h"

#include <memory>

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

// Base data and, for a full network, its values.
void fuelle_netz(const CGGDatensatzBasis& netz, o2_zevav::MCGGDatensatzBasis& b, o2_zevav::MCGGDatensatz& gg);
void fuelle_stoerung(const CStoerung& stoerung, o2_zevav::MStoerung& nachricht);
// A new fault record from the base part and then the fault part.
std::unique_ptr<CStoerung> baue_stoerung(const o2_zevav::MCSt_base& b, const o2_zevav::MCStoerung& st);

}  // namespace datapump
