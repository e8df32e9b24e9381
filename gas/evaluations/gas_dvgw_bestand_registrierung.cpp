/*
 * Enters the makers of four stock evaluations, each under the number in its class's own table
 * description. Nothing is created until a maker is called, and a number used twice would keep only
 * the maker registered last.
 */
#include "gas/evaluations/gas_dvgw_bestand_registrierung.h"

#include "gas/evaluations/cgasauswertbestand.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"

void registriere_gas_dvgw_bestand()
{
    registriere_gas_auswertung(CGasAuswertBest_HA::tabelle().nummer,
                               [] { return new CGasAuswertBest_HA(nullptr, CQString()); });
    registriere_gas_auswertung(CGasAuswertBest_GAL::tabelle().nummer,
                               [] { return new CGasAuswertBest_GAL(nullptr, CQString()); });
    registriere_gas_auswertung(CGasAuswertBest_GAL16::tabelle().nummer,
                               [] { return new CGasAuswertBest_GAL16(nullptr, CQString()); });
    registriere_gas_auswertung(CGasAuswertBest_GTA::tabelle().nummer,
                               [] { return new CGasAuswertBest_GTA(nullptr, CQString()); });
}
