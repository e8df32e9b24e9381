// The network handles that the record-based pages of the network data form
// keep, and the tests on them.
#pragma once

#include "zevav/model/cggdatensatzbasis.h"

namespace bestandsseiten {

// The network's VDN network value 8 equals 1 exactly (page B's choice
// "Industrie"); false without values.
bool ist_reines_industrienetz(const CGGDatensatzBasis& netz);
// The mother of a virtual network, or empty.
CNetzZeiger mutternetz(const CNetzZeiger& virtuell);
// Capture mode 2 or 3; false without a record.
inline bool ist_oe(const CNetzZeiger& netz) { return netz && netz->ist_oe_schema(); }

}  // namespace bestandsseiten
