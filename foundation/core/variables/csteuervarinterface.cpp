/*
 * Provides the do-nothing base behaviour of the hook and keeps one process-wide pointer to the
 * hook in use. The getter falls back to a default object while that pointer is null.
 */
#include "foundation/core/variables/csteuervarinterface.h"

CSteuerVarInterface::~CSteuerVarInterface() = default;
const CWert* CSteuerVarInterface::gib_ersatzwert(const CVariableBasis*) { return nullptr; }
void CSteuerVarInterface::uebernimm_wert(const CVariableBasis*, const CWert&) {}
bool CSteuerVarInterface::ist_aktiv() const { return false; }
void CSteuerVarInterface::verbinde(void*) {}
bool CSteuerVarInterface::meldet_jeden_wert() const { return false; }
void CSteuerVarInterface::trenne(void*) {}

namespace {

// Returns a reference to the pointer, so the setter can assign through it.
CSteuerVarInterface*& gespeicherter_hook() {
    static CSteuerVarInterface* hook = nullptr;
    return hook;
}

}  // namespace

void setze_steuervar_interface(CSteuerVarInterface* hook) { gespeicherter_hook() = hook; }

CSteuerVarInterface* gib_steuervar_interface() {
    // Kept until program end, also for settings read by other static objects
    // while they are destroyed.
    static CSteuerVarInterface* const standard = new CSteuerVarInterface;
    // Read at every call, so a newly stored hook takes effect at once; its owner must store null
    // before deleting it.
    CSteuerVarInterface* hook = gespeicherter_hook();
    return hook ? hook : standard;
}
