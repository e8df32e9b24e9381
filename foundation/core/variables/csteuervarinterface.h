#pragma once

#include "foundation/core/variables/cwert.h"

class CVariableBasis;
template <class T> class CVariableSteuer;

// Hook that settings variables with an id consult first. The default does
// nothing: it supplies no value and takes over no setting.
class CSteuerVarInterface {
public:
    virtual ~CSteuerVarInterface();
    // A holder of the variable's type (owned by the hook) whose value replaces
    // the variable's own, or null.
    virtual const CWert* gib_ersatzwert(const CVariableBasis* variable);
    // Receives the new value of a variable whose setting the hook takes over.
    virtual void uebernimm_wert(const CVariableBasis* variable, const CWert& wert);
    // When true, the hook takes over setze_wert.
    virtual bool ist_aktiv() const;
    virtual void verbinde(void* objekt);
    // When true, the hook receives every new value, also an unchanged one.
    virtual bool meldet_jeden_wert() const;
    virtual void trenne(void* objekt);
};

// Stores the hook (not owned); null restores the default.
void setze_steuervar_interface(CSteuerVarInterface* hook);
// The stored hook, or the default object (built on first use).
CSteuerVarInterface* gib_steuervar_interface();

// Hands a new value to the current hook as a CWertDT<T>; the hook argument
// is not used.
template <class T>
void melde_wert(CSteuerVarInterface* /*hook*/, const CVariableSteuer<T>* variable, const T& neu) {
    const CWertDT<T> wert(neu);
    gib_steuervar_interface()->uebernimm_wert(variable, wert);
}
