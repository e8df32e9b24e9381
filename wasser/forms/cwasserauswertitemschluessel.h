// Key of one result row of a water evaluation item: the network key's four
// fields and further distinctions the evaluations set. A field not set on
// one side (99999999 for the code and the third to sixth numbers, 0 for the
// year and the first two numbers, empty texts) matches anything.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <cstdint>

class CBasisSchluessel;

class CWasserAuswertItemSchluessel {
public:
    static constexpr int32_t kOffen = 99999999;

    CWasserAuswertItemSchluessel() = default;
    // Code, operator number, network number and year of the network key.
    explicit CWasserAuswertItemSchluessel(const CBasisSchluessel& schluessel);

    bool passt_zu(const CWasserAuswertItemSchluessel& andere) const;

    int32_t fdruckstufe = kOffen;
    CQString fevunr;
    CQString fnetznr;
    int32_t fjahr = 0;
    int32_t fnummer1 = 0;
    int32_t fnummer2 = 0;
    int32_t fnummer3 = kOffen;
    int32_t fnummer4 = kOffen;
    int32_t fnummer5 = kOffen;
    int32_t fnummer6 = kOffen;
    CQString ftext;
};
