/*
 * Hands two function addresses to the gas module's services and calls neither function itself, so
 * it must run before those services need them.
 */
#include "gas/evaluations/gas_auswertungsfilter_registrierung.h"

#include "gas/evaluations/cgasauswahl_zusatz_plausi.h"
#include "gas/evaluations/cgasawinterface.h"
#include "gas/forms/gas_seiten.h"
#include "gas/gas_formular_dienste.h"

void registriere_gas_auswertungsfilter()
{
    registriere_gas_auswertungsschnittstelle(&aktiviere_gas_awinterface);
    gib_gas_stoerungsformular_dienste().zusatz_plausi_dialog = &zeige_gas_zusatzplausi_auswahl;
}
