// The key of a district-heating evaluation result: operator, network, report
// year and further distinctions. A field at its open value (empty text, 0,
// or 99999999 for fZahl2 to fZahl5) stands for any value when keys are
// matched; fZahl0 is neither matched nor ordered.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <cstdint>

class CBasisSchluessel;

class CFWAuswertSchluessel {
public:
    static constexpr int32_t kOffen = 99999999;

    // Operator number, network number and year of a record key; every other
    // field open.
    static CFWAuswertSchluessel aus_schluessel(const CBasisSchluessel& k);

    // False as soon as one field is set on both sides and differs.
    bool passt_zu(const CFWAuswertSchluessel& andere) const;
    // Descending in fEvu, fNetzNr, fJahr (unsigned), fZahl1, fText, fZahl2
    // to fZahl5.
    bool operator<(const CFWAuswertSchluessel& b) const;

    CQString fEvu;
    CQString fNetzNr;
    int32_t fJahr = 0;
    int32_t fZahl0 = 0;
    int32_t fZahl1 = 0;
    int32_t fZahl2 = kOffen;
    int32_t fZahl3 = kOffen;
    int32_t fZahl4 = kOffen;
    int32_t fZahl5 = kOffen;
    CQString fText;
};
