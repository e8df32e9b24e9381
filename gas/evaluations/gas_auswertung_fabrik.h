// Makers of the gas evaluations by their number (0 to 28). The evaluation
// classes register their makers at start-up; the dispatch asks here and
// reports a number without maker as not available.
#pragma once

#include <functional>

class CGasAuswertungen;

constexpr int gas_auswertung_anzahl = 29;

using FGasAuswertungFabrik = std::function<CGasAuswertungen*()>;
// Numbers outside 0 to 28 are ignored.
void registriere_gas_auswertung(int nummer, FGasAuswertungFabrik fabrik);
// Empty for a number without maker or outside 0 to 28.
const FGasAuswertungFabrik& gib_gas_auswertung_fabrik(int nummer);
