// What the fault records ask of the network record they are linked to. The
// network record registers its implementation at start-up; until then a
// linked network answers as no network does (id -1, every rule holds, no
// voltage test passes).
#pragma once

#include "foundation/steuer/cqstring.h"

#include <memory>

class CGGDatensatzBasis;
class CSchluessel;

class CGGZugriff {
public:
    virtual ~CGGZugriff();

    // Database id of the network (fiddatenbank).
    virtual int gib_id(const CGGDatensatzBasis& netz) const = 0;
    // Capture scheme fschema.
    virtual int gib_schema(const CGGDatensatzBasis& netz) const = 0;
    // The network's rule test of that year: 2006, 2012, 2013, 2014 or 2020
    // (ist_schema_2006 ...); streng is used by the 2013 rule only.
    virtual bool ist_schema_ab(const CGGDatensatzBasis& netz, int regeljahr, bool streng) const = 0;
    virtual bool ist_hochspannung(const CGGDatensatzBasis& netz) const = 0;
    virtual bool ist_hoechstspannung(const CGGDatensatzBasis& netz) const = 0;
    // gib_spannung_kv_text of a key in the given form with an extra text.
    virtual CQString gib_spannung_kv_text(const CSchluessel& schluessel, int form,
                                          const CQString& zusatz) const = 0;
};

// Null when none is registered.
const CGGZugriff* gib_gg_zugriff();
void setze_gg_zugriff(std::unique_ptr<CGGZugriff> zugriff);
