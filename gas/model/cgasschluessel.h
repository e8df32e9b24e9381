// Key of gas nets, gas faults and messages, and odorisation records: the
// pressure-stage code (99 for messages and odorisation records, 99999999 =
// unset), the operator number, the net number and the report year, with an
// optional observer told the saved state.
#pragma once

#include "foundation/widgets/cbasisschluessel.h"

class CSektorBeobachter;

class CGasSchluessel : public CBasisSchluessel {
public:
    CGasSchluessel();
    CGasSchluessel(int druckstufe, const CQString& evunummer, const CQString& netznummer, int jahr);
    explicit CGasSchluessel(const CBasisSchluessel& basis);
    CGasSchluessel(const CGasSchluessel& andere);
    // Copies every field, the observer included.
    CGasSchluessel& operator=(const CGasSchluessel& andere);
    CGasSchluessel& operator=(const CBasisSchluessel& andere);
    ~CGasSchluessel() override;

    int gib_druckstufe() const { return fnummer; }
    const CQString& gib_evunummer() const { return ftext; }
    const CQString& gib_netznummer() const { return ftext2; }
    int gib_jahr() const { return fwert; }
    void setze_druckstufe(int druckstufe) { fnummer = druckstufe; }
    void setze_evunummer(const CQString& evunummer) { ftext = evunummer; }
    void setze_netznummer(const CQString& netznummer) { ftext2 = netznummer; }
    void setze_jahr(int jahr) { fwert = jahr; }

    // Both texts, the pressure stage and the year set.
    bool ist_vollstaendig() const;
    // Descending in pressure stage, operator number, net number and year
    // (unsigned); the order of the net collection's index.
    bool operator<(const CGasSchluessel& andere) const;
    // All four parts and the observer equal.
    bool operator==(const CGasSchluessel& andere) const;
    bool operator!=(const CGasSchluessel& andere) const { return !(*this == andere); }

    // Display text of the pressure stage: no unit, "Alle" for 99, empty
    // when unset, "?pn?" for a code outside the table.
    CQString gib_druckstufe_text() const;
    // "0" ... "13", "99"; empty when unset or unknown (unknown: warning).
    CQString gib_kz_druckstufe() const;
    // A code text outside the table gives 99999999.
    void setze_druckstufe_kz(const CQString& kz);

    void setze_beobachter(CSektorBeobachter* beobachter) { fbeobachter = beobachter; }
    CSektorBeobachter* gib_beobachter() const { return fbeobachter; }
    // Tells the observer, when one is set, the saved state.
    void benachrichtige_beobachter(bool gespeichert) const;

private:
    CSektorBeobachter* fbeobachter = nullptr;
};

// The net text of a message: " Meldung".
CQString gib_text_meldung();
