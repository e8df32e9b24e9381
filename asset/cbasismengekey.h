// The key of one kind of equipment in the asset quantities: the network key
// (voltage group or level, operator, network, report year) with object
// class, subclass, two type codes and construction year. A plain value: it
// travels by value in signals. 99999999 means not set, 0 not used by the
// kind, 999 all.
#pragma once

#include "zevav/model/cschluessel.h"

#include <QMetaType>

#include <cstdint>

class CBasisMengeKey {
public:
    // Default network key with star point 0; codes unset; the operator
    // number and the construction year are required.
    CBasisMengeKey();
    CBasisMengeKey(const CBasisMengeKey& other);
    CBasisMengeKey& operator=(const CBasisMengeKey& other);

    // Network keys match (CSchluessel::passt_zu) and every code is equal or
    // unset on one side; the required-flags are not compared.
    bool passt_zu(const CBasisMengeKey& k) const;
    // Order of maps keyed by quantity keys: differing networks by voltage,
    // operator, network number and year (smaller first); within a network
    // class, subclass, type 1, type 2 and construction year, larger first.
    bool operator<(const CBasisMengeKey& k) const;
    // All that a stored record needs is set (the report year is not asked).
    bool ist_vollstaendig() const;

    CSchluessel fnetzschluessel;
    uint32_t fclass = 99999999;
    uint32_t fsubclass = 99999999;
    uint32_t ftyp1 = 99999999;
    uint32_t ftyp2 = 99999999;
    uint32_t fbjahr = 99999999;
    bool fpflicht_evunr = true;
    bool fpflicht_netznr = false;
    bool fpflicht_sternpunkt = false;
    bool fpflicht_bjahr = true;
};

Q_DECLARE_METATYPE(CBasisMengeKey)
