#include "gas/forms/gas_seiten.h"

#include <array>

namespace {

std::array<FGasStoerungsseite, static_cast<size_t>(EGasStoerungsseite::anzahl)>& seiten()
{
    static std::array<FGasStoerungsseite, static_cast<size_t>(EGasStoerungsseite::anzahl)> fabriken;
    return fabriken;
}

}  // namespace

void registriere_gas_stoerungsseite(EGasStoerungsseite art, FGasStoerungsseite fabrik)
{
    if (art >= EGasStoerungsseite::anzahl) return;
    seiten()[static_cast<size_t>(art)] = std::move(fabrik);
}

const FGasStoerungsseite& gib_gas_stoerungsseite(EGasStoerungsseite art)
{
    static const FGasStoerungsseite leer;
    if (art >= EGasStoerungsseite::anzahl) return leer;
    return seiten()[static_cast<size_t>(art)];
}

bool ist_gas_stoerungsseite_registriert(EGasStoerungsseite art)
{
    return static_cast<bool>(gib_gas_stoerungsseite(art));
}

SGasStoerungsformularDienste& gib_gas_stoerungsformular_dienste()
{
    static SGasStoerungsformularDienste dienste;
    return dienste;
}
