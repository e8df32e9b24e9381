// Record key of the gas, water, sewage and district-heating sectors: a
// number, two texts and a value, each of which may be unset.
#pragma once

#include "foundation/steuer/cobjekt.h"
#include "foundation/steuer/cqstring.h"

class CBasisSchluessel : public CObjekt {
public:
    ORV_KLASSE

    // All parts unset.
    CBasisSchluessel();
    CBasisSchluessel(int nummer, const CQString& text, const CQString& text2, int wert);
    // Both texts the given one, number 99, value 0.
    explicit CBasisSchluessel(const CQString& text);
    CBasisSchluessel(const CBasisSchluessel& andere);
    CBasisSchluessel& operator=(const CBasisSchluessel& andere);
    ~CBasisSchluessel() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    int gib_nummer() const { return fnummer; }
    CQString gib_text() const { return ftext; }
    CQString gib_text2() const { return ftext2; }
    int gib_wert() const { return fwert; }

    // Match with unset parts as wildcards (symmetric).
    bool passt_zu(const CBasisSchluessel& andere) const;
    // Number unset and value 0; the texts are not looked at.
    bool ist_unbelegt() const;
    // Both texts set and the value not 0 (the number is not looked at).
    bool ist_vollstaendig() const;
    // Descending in the first text, the second text and the value
    // (unsigned); the number is not looked at.
    bool operator<(const CBasisSchluessel& andere) const;
    // Level 0: value, blank, text, blank; level 1: text, blank; then
    // always blank and text2; then blank and zusatz unless zusatz is empty
    // or the level is 3 (which otherwise counts as 0).
    CQString gib_schluessel_text(const CQString& zusatz, int ebene) const;
    // "Meldung".
    static CQString gib_meldung_text();

protected:
    int fnummer = 99999999;
    CQString ftext;
    CQString ftext2;
    int fwert = 0;
};
