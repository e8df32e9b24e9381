#pragma once

#include <set>
#include <string>

class CVariableBeschr;

// Number of a calculation method, for the method constructor of CPruefeintrag.
struct SVerfahren {
    int fnummer;
};

// One finding about settings variables with its text.
struct CPruefeintrag {
    // Each constructor draws the next running number (2, 3, 4, ...).
    CPruefeintrag(const CVariableBeschr* beschreibung, const std::string& text);
    CPruefeintrag(int zustand, const std::string& text);
    CPruefeintrag(const SVerfahren& verfahren, const std::string& text);

    // Effective state: the descriptor's state; else fzustand without a method;
    // else 4 when the method is active and 0 otherwise.
    int gib_zustand() const;

    int fnummer;
    const CVariableBeschr* fbeschreibung;  // not owned, may be null
    int fzustand;
    int fverfahren;  // 99999999 = none
    std::string ftext;
};

// The process-wide set of active calculation methods (empty unless filled).
std::set<int>& gib_aktive_verfahren();

// 0 -> 2, 1 -> 1, 5/6/7 -> 4, every other code -> 0.
int bilde_zustandscode(int code);
// True for a state of 2 or lower.
bool ist_unter_drei(int zustand);
