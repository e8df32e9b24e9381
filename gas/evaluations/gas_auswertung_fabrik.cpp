/*
 * Keeps a fixed table of makers indexed by evaluation number; registering a number again replaces
 * its earlier maker.
 */
#include "gas/evaluations/gas_auswertung_fabrik.h"

#include <array>

namespace {

// Created on first use, so the table exists however early a maker registers.
std::array<FGasAuswertungFabrik, gas_auswertung_anzahl>& fabriken()
{
    static std::array<FGasAuswertungFabrik, gas_auswertung_anzahl> liste;
    return liste;
}

}  // namespace

void registriere_gas_auswertung(int nummer, FGasAuswertungFabrik fabrik)
{
    if (nummer < 0 || nummer >= gas_auswertung_anzahl) return;
    fabriken()[static_cast<size_t>(nummer)] = std::move(fabrik);
}

const FGasAuswertungFabrik& gib_gas_auswertung_fabrik(int nummer)
{
    // Returned by reference, so it must outlive the call.
    static const FGasAuswertungFabrik leer;
    if (nummer < 0 || nummer >= gas_auswertung_anzahl) return leer;
    return fabriken()[static_cast<size_t>(nummer)];
}
