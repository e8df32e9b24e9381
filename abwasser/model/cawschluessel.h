// Key of a sewage network, and of the network of a sewage fault: report
// year, operator number and network number; the third key part stays unset
// (99999999). An optional observer, copied with the key, is told the
// network's read-only state.
#pragma once

#include "foundation/widgets/cbasisschluessel.h"

class CSektorBeobachter;

class CAWSchluessel : public CBasisSchluessel {
public:
    CAWSchluessel();
    CAWSchluessel(const CQString& evunr, const CQString& netz_nr, unsigned int jahr);
    // Both texts the given one, year 0.
    explicit CAWSchluessel(const CQString& text);
    // The base's parts; no observer.
    explicit CAWSchluessel(const CBasisSchluessel& basis);
    CAWSchluessel(const CAWSchluessel& andere);
    // Copies every part, the observer included.
    CAWSchluessel& operator=(const CAWSchluessel& andere);
    // The base's parts; the observer stays.
    CAWSchluessel& operator=(const CBasisSchluessel& andere);
    ~CAWSchluessel() override;

    int gib_dritter_teil() const { return fnummer; }
    const CQString& gib_evunr() const { return ftext; }
    const CQString& gib_netz_nr() const { return ftext2; }
    unsigned int gib_jahr() const { return static_cast<unsigned int>(fwert); }
    void setze_evunr(const CQString& evunr) { ftext = evunr; }
    void setze_netz_nr(const CQString& netz_nr) { ftext2 = netz_nr; }
    void setze_jahr(unsigned int jahr) { fwert = static_cast<int>(jahr); }

    // Operator number, network number and year equal (the third part and
    // the observer are not looked at): one entry of the network index.
    bool ist_gleich(const CBasisSchluessel& andere) const;

    void setze_beobachter(CSektorBeobachter* beobachter) { fbeobachter = beobachter; }
    CSektorBeobachter* gib_beobachter() const { return fbeobachter; }
    // Tells the observer, when one is set, the network's read-only state.
    void melde_schreibschutz(bool schreibgeschuetzt) const;

private:
    CSektorBeobachter* fbeobachter = nullptr;
};

// The key text of a record: formats 0 to 3 as gib_schluessel_text.
CQString schluessel_text(const CBasisSchluessel& schluessel, const CQString& name, int format);
