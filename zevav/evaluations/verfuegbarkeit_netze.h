// Which network records take part in the availability key figures, and how
// they are keyed: the DISQUAL networks (medium voltage), networks with
// customers, the Austrian capture schemes.
#pragma once

#include "zevav/model/cschluessel.h"

#include <map>
#include <memory>

class CGGDatensatz;

namespace verfuegbarkeit {

// Voltage group 1, 2 or 3; or 4 outside customer versions 19 and 23, in a
// German scheme and from report year 2006.
bool ist_disqual_netz(const CGGDatensatz& netz);
// Network kind 4: network value 7 or else value 2 not 0; any other kind:
// value 2 not 0. A value not held (99999999) passes.
bool hat_kunden(const CGGDatensatz& netz);
// Capture scheme 2 or 3.
bool ist_oesterreichisches_schema(const CGGDatensatz& netz);

// Networks keyed by their key: two networks whose texts look alike never
// hide or double each other.
using CNetzNachSchluessel = std::map<CSchluessel, std::shared_ptr<CGGDatensatz>>;
// The full network records of the year, by key (the first of equal keys).
CNetzNachSchluessel gib_netze_des_jahres(uint32_t jahr);
// The key of the network moved to another report year.
CSchluessel im_jahr(const CSchluessel& schluessel, uint32_t jahr);

}  // namespace verfuegbarkeit
