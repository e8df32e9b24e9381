/*
 * Keeps one replaceable function for each of two questions and passes a question on to its
 * function, or gives an empty answer while none is set. Registering again replaces the earlier
 * function; registering an empty one brings back the empty answers.
 */
#include "gas/model/gas_fremddienste.h"

namespace {

FGasZuordnungseintrag& zuordnung()
{
    // Built on first use, so a registration that runs during static initialisation finds it ready.
    static FGasZuordnungseintrag f;
    return f;
}

FGasDvgwAnsprechpartner& ansprechpartner()
{
    static FGasDvgwAnsprechpartner f;
    return f;
}

}  // namespace

void registriere_gas_zuordnungseintrag(FGasZuordnungseintrag funktion) { zuordnung() = std::move(funktion); }

bool ist_gas_zuordnungseintrag_gesetzt() { return static_cast<bool>(zuordnung()); }

CQString gib_gasschadenmeldung_eintrag(int art, const CQString& schluessel)
{
    return zuordnung() ? zuordnung()(art, schluessel) : CQString();
}

void registriere_gas_dvgw_ansprechpartner(FGasDvgwAnsprechpartner funktion)
{
    ansprechpartner() = std::move(funktion);
}

bool ist_gas_dvgw_ansprechpartner_gesetzt() { return static_cast<bool>(ansprechpartner()); }

std::pair<CQString, CQString> gib_gas_dvgw_ansprechpartner(const CQString& evu, int jahr)
{
    return ansprechpartner() ? ansprechpartner()(evu, jahr) : std::pair<CQString, CQString>();
}
