// The capture mode of the electricity data, the setting
// "/Orvesta/Erfassungsmodus": 0 A, 1 B, 2 A and 3 B of the Austrian scheme,
// 4 I. The catalogue readers hold their own mode in it while they filter.
#pragma once

// Current value of the setting (registered with the default 1).
unsigned gib_erfassungsmodus();
void setze_erfassungsmodus(unsigned modus);

// Mode of an "A" / "B" variant catalogue under the user's mode m0: the
// Austrian columns (2, 3) only when m0 is one of them, else 0 / 1.
unsigned gib_variantenmodus_a(unsigned m0);
unsigned gib_variantenmodus_b(unsigned m0);

// Remembers the mode on construction and writes it back on destruction.
class CErfassungsmodusSicherung {
public:
    CErfassungsmodusSicherung();
    ~CErfassungsmodusSicherung();
    CErfassungsmodusSicherung(const CErfassungsmodusSicherung&) = delete;
    CErfassungsmodusSicherung& operator=(const CErfassungsmodusSicherung&) = delete;

    unsigned gib_alt() const { return falt; }

private:
    unsigned falt;
};
