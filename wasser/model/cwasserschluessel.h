// Key of water networks and faults: the pressure-stage code (0 to 5, 99 for
// none, 99999999 unset), the operator number, the network number (" Meldung"
// for faults without network) and the report year, with an optional observer
// that is told the network's write mode. The observer is not owned and is
// shared by copies.
#pragma once

#include "foundation/widgets/cbasisschluessel.h"

class CSektorBeobachter;

class CWasserSchluessel : public CBasisSchluessel {
public:
    static constexpr int kKeineDruckstufe = 99;

    CWasserSchluessel();
    // Pressure stage 99, both texts the given one, year 0 (" Meldung" gives
    // the key of faults without network).
    explicit CWasserSchluessel(const CQString& text);
    CWasserSchluessel(int druckstufe, const CQString& evunr, const CQString& netz_nr, int jahr);
    // The base's four fields, no observer.
    explicit CWasserSchluessel(const CBasisSchluessel& basis);
    CWasserSchluessel(const CWasserSchluessel& andere);
    // All five fields, the observer included.
    CWasserSchluessel& operator=(const CWasserSchluessel& andere);
    // The base's four fields; the observer stays.
    CWasserSchluessel& operator=(const CBasisSchluessel& andere);
    ~CWasserSchluessel() override;

    int gib_druckstufe() const { return fnummer; }
    const CQString& gib_evunr() const { return ftext; }
    const CQString& gib_netz_nr() const { return ftext2; }
    CQString gib_netznummer() const { return ftext2; }
    unsigned int gib_jahr() const { return static_cast<unsigned int>(fwert); }
    void setze_druckstufe(int druckstufe) { fnummer = druckstufe; }
    void setze_evunr(const CQString& evunr) { ftext = evunr; }
    void setze_netz_nr(const CQString& netz_nr) { ftext2 = netz_nr; }
    void setze_jahr(unsigned int jahr) { fwert = static_cast<int>(jahr); }

    // "0" to "5", "99"; empty when unset (and, with a warning, for others).
    CQString gib_druckstufen_kz() const;
    // 0 to 5, 99 for "9" or "99", unset for anything else.
    void setze_druckstufe_aus_kz(const CQString& kz);
    // Always empty in the water sector.
    CQString gib_druckstufentext() const;

    // Descending in pressure stage, operator number, network number and year
    // (UTF-16 code units); the order of the network collection's key map.
    bool operator<(const CWasserSchluessel& andere) const;
    // The four key fields equal (the observer is not looked at).
    bool ist_gleich(const CWasserSchluessel& andere) const;

    void setze_beobachter(CSektorBeobachter* beobachter) { fbeobachter = beobachter; }
    CSektorBeobachter* gib_beobachter() const { return fbeobachter; }
    // Tells the observer, when one is set, the network's write mode.
    void melde_schreibmodus(bool schreibmodus) const;

private:
    CSektorBeobachter* fbeobachter = nullptr;
};

// Key of a map over (water key, fault number): field by field, then the number.
struct SWasserSchluesselNummer {
    CWasserSchluessel schluessel;
    CQString nummer;

    bool operator<(const SWasserSchluesselNummer& andere) const;
};

// The display text of a water key: year and blank (modes 0 and 3); operator
// number and blank (modes 0, 1, 3); the pressure-stage text, with " bar" when
// mit_bar (modes 0 to 3); always blank and network number; then blank and
// name unless the name is empty or the mode is 3.
CQString gib_netzschluessel_text(const CBasisSchluessel& schluessel, const CQString& name, int modus, bool mit_bar);
