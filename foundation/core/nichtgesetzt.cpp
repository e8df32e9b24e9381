/*
 * Handles values where 99999999 stands for "missing", and adds tolerant comparisons and angle
 * conversion. The marker is recognised by exact equality, so each function tests for it before
 * calculating; otherwise it would enter the result as an ordinary large number. The comparisons
 * and the angle functions do not look for the marker.
 */
#include "foundation/core/nichtgesetzt.h"

#include <cmath>

namespace {

template <class T>
T kleiner(const T& a, const T& b, const T& leer)
{
    if (a == leer)
        return b;
    if (b == leer)
        return a;
    return b < a ? b : a;
}

// Without the two tests the marker would beat nearly every real value: 5 against missing gives 5.
// When both are missing, b is returned and is itself the marker.
template <class T>
T groesser(const T& a, const T& b, const T& leer)
{
    if (a == leer)
        return b;
    if (b == leer)
        return a;
    return b > a ? b : a;
}

} // namespace

unsigned int minimum(const unsigned int& a, const unsigned int& b)
{
    return kleiner(a, b, NICHT_GESETZT_U);
}

int minimum(const int& a, const int& b)
{
    return kleiner(a, b, NICHT_GESETZT);
}

double minimum(const double& a, const double& b)
{
    return kleiner(a, b, NICHT_GESETZT_D);
}

unsigned int maximum(const unsigned int& a, const unsigned int& b)
{
    return groesser(a, b, NICHT_GESETZT_U);
}

int maximum(const int& a, const int& b)
{
    return groesser(a, b, NICHT_GESETZT);
}

double maximum(const double& a, const double& b)
{
    return groesser(a, b, NICHT_GESETZT_D);
}

double negativ(const double& wert)
{
    // A negated marker would be -99999999, which no longer counts as missing.
    return wert == NICHT_GESETZT_D ? wert : -wert;
}

double betrag(const double& wert)
{
    return wert == NICHT_GESETZT_D ? wert : std::fabs(wert);
}

double addiere(const double& a, const double& b, const bool& fehlt_wie_null)
{
    const bool a_fehlt = a == NICHT_GESETZT_D;
    const bool b_fehlt = b == NICHT_GESETZT_D;
    if (!a_fehlt && !b_fehlt)
        return a + b;
    if (!fehlt_wie_null)
        return NICHT_GESETZT_D;
    if (a_fehlt && b_fehlt)
        return 0.0;
    // At most one value is missing here: 3 plus missing gives 3 if missing counts as zero.
    return a_fehlt ? b : a;
}

double subtrahiere(const double& a, const double& b, const bool& fehlt_wie_null)
{
    const bool a_fehlt = a == NICHT_GESETZT_D;
    const bool b_fehlt = b == NICHT_GESETZT_D;
    if (!a_fehlt && !b_fehlt)
        return a - b;
    if (!fehlt_wie_null)
        return NICHT_GESETZT_D;
    if (a_fehlt && b_fehlt)
        return 0.0;
    // A missing a counts as 0, so missing minus 4 gives -4.
    return a_fehlt ? -b : a;
}

int subtrahiere(const int& a, const int& b, const bool& fehlt_wie_null)
{
    const bool a_fehlt = a == NICHT_GESETZT;
    const bool b_fehlt = b == NICHT_GESETZT;
    if (!a_fehlt && !b_fehlt)
        return a - b;
    if (!fehlt_wie_null)
        return NICHT_GESETZT;
    if (a_fehlt && b_fehlt)
        return 0;
    return a_fehlt ? -b : a;
}

double multipliziere(const double& a, const double& b, const bool& fehlt_wie_null)
{
    if (a != NICHT_GESETZT_D && b != NICHT_GESETZT_D)
        return a * b;
    // One missing factor is enough to make the product 0 or missing, whatever the other one is.
    return fehlt_wie_null ? 0.0 : NICHT_GESETZT_D;
}

bool ungefaehr_gleich(const double& a, const double& b)
{
    // A relative tolerance would be 0 for a = 0 and let nothing pass, hence the fixed 0.001.
    // Otherwise only a sets the scale, so the order matters: 1000 against 1000.5 fails (0.5 is not
    // below 0.5), while 1000.5 against 1000 passes.
    const double toleranz = (a == 0.0 || b == 0.0) ? 0.001 : 0.0005 * std::fabs(a);
    return std::fabs(a - b) < toleranz;
}

bool gleich_mit_toleranz(const double& a, const double& b, const double& prozent,
                         const double& absolut)
{
    const bool a_null = std::fabs(a) < 1e-100;
    const bool b_null = std::fabs(b) < 1e-100;
    if (a_null && b_null)
        return true;
    // Decided before either tolerance is applied; past this point d is not zero and the division
    // below is defined.
    if (a_null || b_null)
        return false;
    const double d = std::fabs(a) > std::fabs(b) ? a : b;
    const double e = std::fabs(a) > std::fabs(b) ? b : a;
    // For 100 and 98 with prozent 2 this is 0.02 <= 0.02, so they are equal. Opposite signs add
    // up: 5 and -5 differ by 200 percent.
    if (std::fabs((d - e) / d) <= prozent / 100.0)
        return true;
    if (absolut == 0.0)
        return false;
    return absolut >= std::fabs(a - b);
}

bool ist_endlich(const double& wert)
{
    return std::isfinite(wert);
}

double float_zu_double(const float& wert)
{
    // A plain cast would yield 100000000.0, which the double functions do not recognise as
    // missing.
    return wert == NICHT_GESETZT_F ? NICHT_GESETZT_D : static_cast<double>(wert);
}

void grad_zu_gms(const double& grad, int& g, int& m, double& s)
{
    const double x = std::fabs(grad);
    const double ganz = std::trunc(x);
    g = static_cast<int>(ganz);
    const double minuten = (x - ganz) * 60.0;
    const double min_ganz = std::trunc(minuten);
    m = static_cast<int>(min_ganz);
    s = (minuten - min_ganz) * 60.0;
    // An integer 0 cannot carry a sign, so it moves on to the next part: -12.5125 gives -12, 30,
    // 45, but -0.5 gives 0, -30, 0.
    if (grad < 0.0) {
        if (g != 0)
            g = -g;
        else if (m != 0)
            m = -m;
        else
            s = -s;
    }
}

double gms_zu_grad(const int& g, const int& m, const double& s)
{
    // Takes the sign from any part and the size from the magnitudes, which reverses grad_zu_gms:
    // 0, -30, 0 gives -0.5.
    const double vorzeichen = (g < 0 || m < 0 || s < 0.0) ? -1.0 : 1.0;
    return vorzeichen * (std::abs(g) + std::abs(m) / 60.0 + std::fabs(s) / 3600.0);
}
