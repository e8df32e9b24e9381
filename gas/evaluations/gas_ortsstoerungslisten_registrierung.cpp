/*
 * Registers the factories of three fault lists, for customer, installation and LTGHAS, under the
 * literal numbers 23, 24 and 25, which have to stay distinct for a lookup by number to tell them
 * apart.
 */
#include "gas/evaluations/gas_ortsstoerungslisten_registrierung.h"

#include "gas/evaluations/cgasauswertstoelisteanlage.h"
#include "gas/evaluations/cgasauswertstoelistekunde.h"
#include "gas/evaluations/cgasauswertstoelisteltghas.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"

void registriere_gas_ortsstoerungslisten()
{
    registriere_gas_auswertung(23, [] { return new CGasAuswertStoelisteKunde(nullptr, CQString()); });
    registriere_gas_auswertung(24, [] { return new CGasAuswertStoelisteAnlage(nullptr, CQString()); });
    registriere_gas_auswertung(25, [] { return new CGasAuswertStoelisteLTGHAS(nullptr, CQString()); });
}
