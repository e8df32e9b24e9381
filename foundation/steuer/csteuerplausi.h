// Plausibility checkers of control data. Every object of a class derived
// from CSteuerPlausi registers itself when constructed; after each import of
// a control file every registered control variable is handed to every
// checker.
#pragma once

#include "foundation/steuer/cobjekt.h"

#include <string>
#include <vector>

class CVariableBasis;

class CSteuerPlausi : public CObjekt {
public:
    ORV_KLASSE

    // Appends the checker to the checker list.
    CSteuerPlausi();
    // Not supported: throws CFehler (PROGRAMMIERFEHLER).
    CSteuerPlausi(const CSteuerPlausi& other);
    CSteuerPlausi& operator=(const CSteuerPlausi&) = delete;
    // Takes the checker out of the list, so that no run reaches it.
    ~CSteuerPlausi() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // sektion: the key before its last "/" ("" without one); name: after it.
    virtual void pruefe_variable(const std::string& sektion, const std::string& name,
                                 CVariableBasis* variable) = 0;
};

// The living checkers in order of construction; null until the first one
// was constructed.
const std::vector<CSteuerPlausi*>* gib_plausi_liste();

// Every registered variable in key order, each to every checker in list
// order. Nothing without checkers.
void fuehre_plausibilitaetslauf_aus();
