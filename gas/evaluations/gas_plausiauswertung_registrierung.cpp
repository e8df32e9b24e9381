/*
 * Registers the factories of the three plausibility evaluations, for nets, faults and odorisation,
 * under the NUMMER constant of their class. Each lambda captures nothing and builds a new
 * evaluation per call, without parent and with an empty name.
 */
#include "gas/evaluations/gas_plausiauswertung_registrierung.h"

#include "gas/evaluations/cgasauswertplausi_netz.h"
#include "gas/evaluations/cgasauswertplausi_odo.h"
#include "gas/evaluations/cgasauswertplausi_stoe.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"

void registriere_gas_plausiauswertungen()
{
    registriere_gas_auswertung(CGasAuswertPlausi_Netz::NUMMER,
                               [] { return new CGasAuswertPlausi_Netz(nullptr, CQString()); });
    registriere_gas_auswertung(CGasAuswertPlausi_Stoe::NUMMER,
                               [] { return new CGasAuswertPlausi_Stoe(nullptr, CQString()); });
    registriere_gas_auswertung(CGasAuswertPlausi_Odo::NUMMER,
                               [] { return new CGasAuswertPlausi_Odo(nullptr, CQString()); });
}
