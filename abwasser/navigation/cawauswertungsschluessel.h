// The key of a sewage evaluation result: operator, network, report year and
// further distinctions. A field at its open value (empty text, 0, or
// 99999999 for the features) stands for any value when keys are matched.
#pragma once

#include "foundation/steuer/cqstring.h"

class CBasisSchluessel;

class CAWAuswertungsschluessel {
public:
    static constexpr int kOffen = 99999999;

    CAWAuswertungsschluessel() = default;
    // Operator number, network number and year of a network key; every
    // other field open.
    explicit CAWAuswertungsschluessel(const CBasisSchluessel& schluessel);

    // Every field equal or open on either side; fwert1 is not compared.
    bool passt_zu(const CAWAuswertungsschluessel& suche) const;
    // Descending in fevunr, fnetznr, fjahr, fwert2, ftext, fmerkmal1 to 4;
    // fwert1 takes no part.
    bool operator<(const CAWAuswertungsschluessel& andere) const;

    CQString fevunr;
    CQString fnetznr;
    int fjahr = 0;
    int fwert1 = 0;
    int fwert2 = 0;
    int fmerkmal1 = kOffen;
    int fmerkmal2 = kOffen;
    int fmerkmal3 = kOffen;
    int fmerkmal4 = kOffen;
    CQString ftext;
};
