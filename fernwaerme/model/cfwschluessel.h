// Key of a district-heating record: report year, operator number and network
// number; the number part stays unset (99999999). An optional lock target,
// copied with the key, is told when the editing state of the network changes.
#pragma once

#include "foundation/widgets/cbasisschluessel.h"

#include <cstdint>

class CObjekt;
class CSektorBeobachter;

class CFWSchluessel : public CBasisSchluessel {
public:
    CFWSchluessel();
    CFWSchluessel(const CQString& evunr, const CQString& netz_nr, unsigned int jahr);
    // The base's key fields; number unset, no lock target.
    explicit CFWSchluessel(const CBasisSchluessel& basis);
    CFWSchluessel(const CFWSchluessel& andere);
    // The four base fields and the lock target.
    CFWSchluessel& operator=(const CFWSchluessel& andere);
    // The base's fields; the lock target stays.
    CFWSchluessel& operator=(const CBasisSchluessel& andere);
    ~CFWSchluessel() override;

    const CQString& gib_evunr() const { return ftext; }
    const CQString& gib_netz_nr() const { return ftext2; }
    CQString gib_netznummer() const { return ftext2; }
    unsigned int gib_jahr() const { return static_cast<unsigned int>(fwert); }
    void setze_evunr(const CQString& evunr) { ftext = evunr; }
    void setze_netz_nr(const CQString& netz_nr) { ftext2 = netz_nr; }
    void setze_jahr(unsigned int jahr) { fwert = static_cast<int>(jahr); }

    // Operator number, network number and year equal (number and lock
    // target not looked at).
    bool ist_gleich(const CBasisSchluessel& andere) const;

    // "Meldung": the kind of district-heating records.
    static CQString gib_meldungsart();

    void setze_sperrziel(CSektorBeobachter* ziel) { fsperrziel = ziel; }
    CSektorBeobachter* gib_sperrziel() const { return fsperrziel; }
    // Tells the lock target, when one is set, the released flag.
    void melde_freigabe(bool freigegeben) const;

private:
    CSektorBeobachter* fsperrziel = nullptr;
};

// Key of the data tree's map of network entries: ascending by year, then
// operator number, then network number (UTF-16 code units).
struct SFWBaumindex {
    std::uint32_t jahr = 0;
    CQString evunr;
    CQString netz_nr;

    SFWBaumindex() = default;
    SFWBaumindex(std::uint32_t j, const CQString& e, const CQString& n) : jahr(j), evunr(e), netz_nr(n) {}
    explicit SFWBaumindex(const CFWSchluessel& schluessel);

    bool operator<(const SFWBaumindex& andere) const;
};

// The display text of a key: mode 0 year, blank, operator number, blank;
// mode 1 operator number, blank; always blank and network number; then blank
// and name unless the name is empty or the mode is 3 (which otherwise is 0).
CQString gib_netz_schluesseltext(const CBasisSchluessel& schluessel, const CQString& name, int modus);
