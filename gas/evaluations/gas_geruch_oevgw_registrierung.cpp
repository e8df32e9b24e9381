/*
 * Registers a factory for the odour-report evaluation and one for each of the four OEVGW tables,
 * under the number by which the evaluation is later looked up. Only lambdas are handed over at
 * start-up; an evaluation object comes into being when its lambda is called, with no parent and an
 * empty name.
 */
#include "gas/evaluations/gas_geruch_oevgw_registrierung.h"

#include "gas/evaluations/cgasauswertgeruchsmeldung.h"
#include "gas/evaluations/cgasauswertoevgw.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"

void registriere_gas_geruch_und_oevgw()
{
    registriere_gas_auswertung(CGasAuswertGeruchsmeldung::NUMMER,
                               [] { return new CGasAuswertGeruchsmeldung(nullptr, CQString()); });
    // The number is read from the class's own static table, so that table remains its single
    // source.
    registriere_gas_auswertung(CGasAuswertOEVGW_HAL1::tabelle().nummer,
                               [] { return new CGasAuswertOEVGW_HAL1(nullptr, CQString()); });
    registriere_gas_auswertung(CGasAuswertOEVGW_HAL2::tabelle().nummer,
                               [] { return new CGasAuswertOEVGW_HAL2(nullptr, CQString()); });
    registriere_gas_auswertung(CGasAuswertOEVGW_MOP1::tabelle().nummer,
                               [] { return new CGasAuswertOEVGW_MOP1(nullptr, CQString()); });
    registriere_gas_auswertung(CGasAuswertOEVGW_MOP2::tabelle().nummer,
                               [] { return new CGasAuswertOEVGW_MOP2(nullptr, CQString()); });
}
