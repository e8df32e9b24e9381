/*
 * Registers the factories of the network and odorisation evaluations under their classes' NUMMER
 * constants; the objects are built when a factory is called, not at start-up.
 */
#include "gas/evaluations/gas_netzauswertung_registrierung.h"

#include "gas/evaluations/cgasauswertnetz.h"
#include "gas/evaluations/cgasauswertodorierung.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"

void registriere_gas_netzauswertungen()
{
    registriere_gas_auswertung(CGasAuswertNetz::NUMMER, [] { return new CGasAuswertNetz(nullptr, CQString()); });
    registriere_gas_auswertung(CGasAuswertOdorierung::NUMMER,
                               [] { return new CGasAuswertOdorierung(nullptr, CQString()); });
}
