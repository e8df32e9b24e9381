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

protected:
    int fnummer = 99999999;
    CQString ftext;
    CQString ftext2;
    int fwert = 0;
};
