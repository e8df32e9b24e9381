/*
 * Creates numbered findings and works out their state on request from a descriptor, a fixed number
 * or the set of active methods. The state is not stored as a result, so it follows later changes
 * to that set.
 */
#include "foundation/core/variables/cpruefeintrag.h"

#include "foundation/core/variables/cvariablebeschr.h"

namespace {

int naechste_nummer() {
    static int zaehler = 1;
    return ++zaehler;
}

}  // namespace

// A null descriptor is accepted; the state is then the fixed 5.
CPruefeintrag::CPruefeintrag(const CVariableBeschr* beschreibung, const std::string& text)
    : fnummer(naechste_nummer()), fbeschreibung(beschreibung), fzustand(5), fverfahren(99999999), ftext(text) {}

CPruefeintrag::CPruefeintrag(int zustand, const std::string& text)
    : fnummer(naechste_nummer()), fbeschreibung(nullptr), fzustand(zustand), fverfahren(99999999), ftext(text) {}

CPruefeintrag::CPruefeintrag(const SVerfahren& verfahren, const std::string& text)
    : fnummer(naechste_nummer()), fbeschreibung(nullptr), fzustand(5), fverfahren(verfahren.fnummer), ftext(text) {}

int CPruefeintrag::gib_zustand() const {
    // The descriptor is read at every call and must outlive the entry.
    if (fbeschreibung) return fbeschreibung->gib_zustand();
    if (fverfahren == 99999999) return fzustand;
    return gib_aktive_verfahren().count(fverfahren) ? 4 : 0;
}

std::set<int>& gib_aktive_verfahren() {
    // Returned by reference, so callers change the shared set directly.
    static std::set<int> verfahren;
    return verfahren;
}

int bilde_zustandscode(int code) {
    switch (code) {
        case 0: return 2;
        case 1: return 1;
        case 5:
        case 6:
        case 7: return 4;
        default: return 0;
    }
}

bool ist_unter_drei(int zustand) { return zustand <= 2; }
