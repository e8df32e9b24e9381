// One row of UX_STOERUNGEN_ND: an interruption that an outside system
// reported and that has no fault record yet (not documented).
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <cstdint>

struct CStoerungND {
    uint32_t fstndid = 0;
    uint32_t fjahr = 0;  // 0 when JAHR is no decimal number
    uint32_t fnetzid = 0;
    CQString fevunummer;
    CQString fnetz_nr;
    CQString fxu;
    CZeitVDN fta;
    CZeitVDN fte;
    CQString fstoerungsnummer;  // not read; set by the list for a created fault
    CQString fkeyabzweig;
    CQString fabzweig;
    CQString fkeyuw;
    CQString fuw;
    uint32_t fg3e_fid_uw = 0;
    uint32_t fg3e_fid_ab = 0;
    CQString fdauer;  // as delivered
    uint32_t fkunden = 0;
    uint32_t fkundenminuten = 0;
    CQString fkomment;  // as delivered
};

using CStoerungNDSatz = CStoerungND;
