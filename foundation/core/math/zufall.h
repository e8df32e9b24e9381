// Pseudo-random numbers: Mersenne Twister MT19937 with a 69069-multiplier
// seeding (the same seed always gives the same series; seeds that differ
// only in the lowest bit are the same). One generator must not be drawn
// from by two threads at once.
#pragma once

#include "foundation/core/cbasis.h"

#include <cstdint>

class CZufallsgenerator {
public:
    explicit CZufallsgenerator(int32_t startwert = 0);

    void setze_startwert(int32_t startwert);
    // Next tempered output; the first draw after seeding regenerates the state.
    uint32_t naechste_zahl();
    // In [0, 1], both ends included; counted in fanzahl.
    double gleichverteilt();
    // Box-Muller (cosine branch), two uniform draws; a first draw of 0 is
    // made again.
    double normalverteilt(const double& sigma, const double& mittelwert);

    // State: words 0..623 (the last word is unused), position of the next
    // word, words left before regenerating, uniform draws since seeding.
    uint32_t fzustand[625];
    int32_t fnaechster = 0;
    int32_t fuebrig = 0;
    int32_t fanzahl = 0;

private:
    uint32_t erneuere_zustand();
};

// Carries no state; the class of the random-number functions.
class CZufall : public CObjekt {
public:
    ORV_KLASSE

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;
};

// The process-wide generator, seeded with 0 on first use.
CZufallsgenerator& gib_zufallsgenerator_global();
// Uniform number in [0, 1] from the process-wide generator.
double gleichverteilt_global();
// Reseeds the process-wide generator.
void setze_startwert_global(int32_t startwert);
// Normal deviate from the process-wide generator.
double normalverteilt(const double& sigma, const double& mittelwert);
