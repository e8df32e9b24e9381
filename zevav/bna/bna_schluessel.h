// Tolerant comparison of BNetzA amounts and the pass key by which reported
// interruptions are paired with the stored ones.
#pragma once

#include "foundation/core/cbasis.h"
#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <map>

class CBNAStoe;

// Report amount a against stored amount b. Both above 1: within 0.5 per cent
// of the larger magnitude. Else within 1 per cent, or within 1 per cent of b
// rounded to the BNetzA decimals (3 when a is below 0.01) or one step (0.01,
// resp. 0.001) above or below that.
bool ist_bna_wert_gleich(double a, double b);
// The two durations differ by at most toleranz.
bool ist_dauer_gleich(unsigned a, unsigned b, int toleranz);

// The key of one record for matching pass 0 to 5: pass 0 holds every
// compared field, the later passes fewer (see the constructor).
class BNA_KEY : public CObjekt {
public:
    ORV_KLASSE

    // Level and begin always; duration except pass 5; customers, "P/K Kunde"
    // and "P/K Netz" for 0 to 3; the two minute products for 0 only; type
    // for 0 to 2; cause for 0 and 1. Left-out fields are 0 or empty.
    BNA_KEY(int durchlauf, const CBNAStoe& satz);
    BNA_KEY(const BNA_KEY& other) = default;
    BNA_KEY& operator=(const BNA_KEY& other) = default;
    ~BNA_KEY() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // Tolerant equality: this is the stored record's key, andere the
    // reported one (its amounts go first into ist_bna_wert_gleich).
    bool passt_zu(const BNA_KEY& andere) const;
    // Strict order: level, type, cause, begin, duration, customers,
    // "P/K Kunde", "P/K Netz", "P/K Kundemin.", "P/K Netzmin.".
    bool operator<(const BNA_KEY& andere) const;

    CQString fnetzebene;
    CZeitVDN fbeginn;
    unsigned fdauer = 0;
    unsigned fletztverbraucher = 0;
    double fktrafo = 0.0;
    double fntrafo = 0.0;
    double fktrafo_produkt = 0.0;
    double fntrafo_produkt = 0.0;
    CQString fart;
    CQString fanlass;
};

// The stored records of one pass by key; equal keys keep insertion order.
using BNA_KEY_MAP = std::multimap<BNA_KEY, CBNAStoe*>;
