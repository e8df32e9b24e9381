// Small helpers of the engine's records and run: reading result values
// that may be empty and the quantity kind of an equipment class.
#pragma once

#include "asset/cbasismengeobject.h"

#include <QVariant>

#include <cstdint>

namespace assetlauf {

constexpr uint32_t NICHT_GESETZT = 99999999;

// False (ergebnis untouched) for NULL or a value that does not convert.
inline bool lies_int(const QVariant& wert, int32_t& ergebnis)
{
    if (wert.isNull()) return false;
    bool ok = false;
    const long long z = wert.toLongLong(&ok);
    if (!ok) return false;
    ergebnis = static_cast<int32_t>(z);
    return true;
}

inline bool lies_double(const QVariant& wert, double& ergebnis)
{
    if (wert.isNull()) return false;
    bool ok = false;
    const double d = wert.toDouble(&ok);
    if (!ok) return false;
    ergebnis = d;
    return true;
}

// The class's quantity is a measured value (a length or a current), not a
// number of pieces: the inventory keeps a value and no count for it.
inline bool ist_messwert(const CBasisMengeObject& menge)
{
    return menge.fmit_dwert && !menge.fmit_anzahl;
}

// A measured value in km (lines and cables).
inline bool zaehlt_laenge(const CBasisMengeObject& menge)
{
    return ist_messwert(menge) && !menge.ftext_einheit.isEmpty();
}

// Quantities and budgets below this count as 0.
constexpr double MENGE_NULL = 0.001;
inline double ohne_rest(double wert) { return wert < MENGE_NULL ? 0.0 : wert; }

}  // namespace assetlauf
