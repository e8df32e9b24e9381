/*
 * Draws pseudo-random numbers from a block of 624 words: seeding fills it, naechste_zahl hands the
 * words out tempered one by one, and erneuere_zustand rewrites the block once it is used up. The
 * free functions share one generator, so a draw or reseed through them shifts the series for every
 * other user of it.
 */
#include "foundation/core/math/zufall.h"

#include <cmath>
#include <ostream>

ORV_KLASSE_DEF(CZufall, CObjekt)

namespace {

constexpr int N = 624;
constexpr int M = 397;
constexpr uint32_t MATRIX = 0x9908B0DFu;
constexpr uint32_t OBERES_BIT = 0x80000000u;
constexpr uint32_t UNTERE_BITS = 0x7FFFFFFFu;

uint32_t temper(uint32_t y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

} // namespace

CZufallsgenerator::CZufallsgenerator(int32_t startwert)
{
    fzustand[N] = 0;
    fanzahl = 0;
    setze_startwert(startwert);
}

void CZufallsgenerator::setze_startwert(int32_t startwert)
{
    fanzahl = 0;
    // With nothing left, the first draw counts down to -1 and regenerates, so raw seed words are
    // not handed out.
    fuebrig = 0;
    fnaechster = 0;
    // Odd start times odd factor stays odd, so no word becomes 0; seeds 0 and 1 both start from 1.
    uint32_t x = static_cast<uint32_t>(startwert) | 1u;
    fzustand[0] = x;
    for (int i = 1; i < N; ++i) {
        x *= 69069u;
        fzustand[i] = x;
    }
}

uint32_t CZufallsgenerator::erneuere_zustand()
{
    // Works in place and must run upwards: from k = 227 on, (k + M) % N reaches words already
    // renewed in this pass.
    for (int k = 0; k < N; ++k) {
        const uint32_t naechstes = fzustand[(k + 1) % N];
        const uint32_t y = (fzustand[k] & OBERES_BIT) | (naechstes & UNTERE_BITS);
        fzustand[k] = fzustand[(k + M) % N] ^ (y >> 1) ^ ((naechstes & 1u) ? MATRIX : 0u);
    }
    // Word 0 is returned here, which leaves 623 words starting at index 1.
    fuebrig = N - 1;
    fnaechster = 1;
    return temper(fzustand[0]);
}

uint32_t CZufallsgenerator::naechste_zahl()
{
    if (--fuebrig < 0)
        return erneuere_zustand();
    return temper(fzustand[fnaechster++]);
}

double CZufallsgenerator::gleichverteilt()
{
    ++fanzahl;
    // The factor is 1 / (2^32 - 1), so the largest word gives 1.0.
    return static_cast<double>(naechste_zahl()) * 2.3283064370807974e-10;
}

double CZufallsgenerator::normalverteilt(const double& sigma, const double& mittelwert)
{
    // The logarithm of 0 is infinite: a first draw of 0 is made again.
    double u1 = gleichverteilt();
    while (u1 == 0.0) u1 = gleichverteilt();
    const double u2 = gleichverteilt();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2) * sigma + mittelwert;
}

void CZufall::ausgabe(std::ostream&) const {}

CZufallsgenerator& gib_zufallsgenerator_global()
{
    static CZufallsgenerator generator(0);
    return generator;
}

double gleichverteilt_global()
{
    return gib_zufallsgenerator_global().gleichverteilt();
}

void setze_startwert_global(int32_t startwert)
{
    gib_zufallsgenerator_global().setze_startwert(startwert);
}

double normalverteilt(const double& sigma, const double& mittelwert)
{
    return gib_zufallsgenerator_global().normalverteilt(sigma, mittelwert);
}
