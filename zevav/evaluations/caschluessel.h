// Key of one result row of an electricity evaluation: network coordinates,
// the codes of the row's differentiations, a time bucket and a row position.
// Result maps are ordered by operator<; passt_zu is the wildcard match used
// to find the row a record's values go to.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

class CGGDatensatzBasis;
class CSchluessel;

namespace o2_zevav {
class MCASchluessel;
}  // namespace o2_zevav

class CASchluessel : public CObjekt {
public:
    ORV_KLASSE

    // Value of an unset number field (a wildcard in passt_zu).
    static constexpr int32_t NICHT_GESETZT = 99999999;

    // Empty key: numbers unset, texts empty, year, seq, modus and stime 0.
    CASchluessel();
    // Network coordinates of the network key; stime unset, the rest as in
    // the empty key. The earth wire is not taken.
    explicit CASchluessel(const CSchluessel& netzschluessel);
    CASchluessel(const CASchluessel& other);
    CASchluessel& operator=(const CASchluessel& other);
    ~CASchluessel() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // True when every field matches: either side unset, or both equal.
    bool passt_zu(const CASchluessel& other) const;
    // Lexicographic by seq, jahr, stime, evunummer, region, standort,
    // netz_nr, spgruppe, netzart, sternpunkt, erdschluss, modus, spar, upar,
    // upar1, upar2, upar3.
    bool operator<(const CASchluessel& other) const;
    // All 17 fields equal.
    bool operator==(const CASchluessel& other) const;
    bool operator!=(const CASchluessel& other) const { return !(*this == other); }

    // All 17 fields; texts as UTF-8, seq as its 64-bit pattern.
    void rpcSerialize(o2_zevav::MCASchluessel& nachricht) const;
    // Overwrites all 17 fields from the message.
    void rpcDeserialize(const o2_zevav::MCASchluessel& nachricht);

    int32_t spgruppe = NICHT_GESETZT;
    int32_t sternpunkt = NICHT_GESETZT;
    int32_t erdschluss = NICHT_GESETZT;
    CQString evunummer;
    CQString region;
    CQString standort;
    CQString netz_nr;
    int32_t netzart = NICHT_GESETZT;
    uint32_t jahr = 0;
    int64_t seq = 0;
    int32_t stime = 0;
    int32_t modus = 0;
    int32_t upar = NICHT_GESETZT;
    int32_t upar1 = NICHT_GESETZT;
    int32_t upar2 = NICHT_GESETZT;
    int32_t upar3 = NICHT_GESETZT;
    CQString spar;
};

// The network selection in force while an evaluation computes network key
// figures over chosen networks (the store of setze_auswertungsnetze, one
// per thread, so that evaluations on server threads never see each other's
// choice).
void setze_netzauswahl(const std::vector<std::shared_ptr<CGGDatensatzBasis>>& netze, bool keine_auswahl);
const std::vector<std::shared_ptr<CGGDatensatzBasis>>& gib_netzauswahl();
bool ist_keine_netzauswahl();
