// A virtual network: recorded under a mother network of the same report year
// with its own network number and description and no value tables of its
// own; its faults count as the mother's, its number of networks is the
// mother's.
#pragma once

#include "zevav/model/cggdatensatz.h"

#include <memory>

class CGGDatensatzVirtuell : public CGGDatensatzBasis {
public:
    // No mother, fdatensatzart 2.
    CGGDatensatzVirtuell();
    // The mother is the first full network of the global list that matches
    // the mother key (CSchluessel::passt_zu); the record takes its key with
    // the own number, its schema, the description, the current user and the
    // current time. Without a match it stays a fresh record without mother.
    CGGDatensatzVirtuell(const CSchluessel& mutter_schluessel, const CQString& netz_nr, const CQString& beschreibung);
    CGGDatensatzVirtuell(const CGGDatensatzVirtuell& other) = default;
    CGGDatensatzVirtuell& operator=(const CGGDatensatzVirtuell& other) = default;
    // Tells the network collection (melde_netz_ab) first.
    ~CGGDatensatzVirtuell() override;

    const CGGDatensatz* gib_wertedatensatz() const override { return fmutternetz.get(); }

    std::shared_ptr<CGGDatensatz> gib_mutternetz() const { return fmutternetz; }
    void setze_mutternetz(const std::shared_ptr<CGGDatensatz>& mutter) { fmutternetz = mutter; }
    // -1 without a mother.
    int32_t gib_mutternetz_id() const { return fmutternetz ? fmutternetz->fiddatenbank : -1; }

    std::shared_ptr<CGGDatensatz> fmutternetz;
};
