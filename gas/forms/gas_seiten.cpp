/*
 * Keeps the start-up registries of the gas fault form: one table of page factories, one of plant
 * detail factories, and a struct of service callbacks. Subsystems store a factory under its enum
 * value, and the form later fetches it by the same value and tests it before calling. The tables
 * live as function-local statics, so they exist on first use even when registration runs during
 * static initialisation.
 */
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

// Returns a reference to the slot itself, so a later registration shows through it. The static
// empty factory gives anzahl and higher values something valid to refer to.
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

namespace {

std::array<FGasAnlagendetail, static_cast<size_t>(EGasAnlagendetail::anzahl)>& anlagendetails()
{
    static std::array<FGasAnlagendetail, static_cast<size_t>(EGasAnlagendetail::anzahl)> fabriken;
    return fabriken;
}

}  // namespace

void registriere_gas_anlagendetail(EGasAnlagendetail art, FGasAnlagendetail fabrik)
{
    if (art >= EGasAnlagendetail::anzahl) return;
    anlagendetails()[static_cast<size_t>(art)] = std::move(fabrik);
}

const FGasAnlagendetail& gib_gas_anlagendetail(EGasAnlagendetail art)
{
    static const FGasAnlagendetail leer;
    if (art >= EGasAnlagendetail::anzahl) return leer;
    return anlagendetails()[static_cast<size_t>(art)];
}

// Only the first character counts: "21" gives druckregel. "99" or an empty code returns false and
// leaves art unchanged, so check the result before using art.
bool gib_gas_anlagendetail_art(const QString& stoerort, EGasAnlagendetail& art)
{
    if (stoerort.startsWith(QLatin1Char('2')))
        art = EGasAnlagendetail::druckregel;
    else if (stoerort.startsWith(QLatin1Char('5')))
        art = EGasAnlagendetail::biogas;
    else if (stoerort.startsWith(QLatin1Char('7')))
        art = EGasAnlagendetail::verdichter;
    else
        return false;
    return true;
}

SGasStoerungsformularDienste& gib_gas_stoerungsformular_dienste()
{
    static SGasStoerungsformularDienste dienste;
    return dienste;
}
