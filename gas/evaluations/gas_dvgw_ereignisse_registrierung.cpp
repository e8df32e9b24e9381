/*
 * Enters the makers of three event evaluations under fixed numbers. The numbers 16 to 18 are
 * written out here, so other registrations must not use them.
 */
#include "gas/evaluations/gas_dvgw_ereignisse_registrierung.h"

#include "gas/evaluations/cgasauswerterg_gta.h"
#include "gas/evaluations/cgasauswerterg_ku.h"
#include "gas/evaluations/cgasauswerterg_ltg.h"
#include "gas/evaluations/gas_auswertung_fabrik.h"

void registriere_gas_dvgw_ereignisse()
{
    registriere_gas_auswertung(16, [] { return new CGasAuswertErg_LTG(nullptr, CQString()); });
    registriere_gas_auswertung(17, [] { return new CGasAuswertErg_GTA(nullptr, CQString()); });
    registriere_gas_auswertung(18, [] { return new CGasAuswertErg_KU(nullptr, CQString()); });
}
