// The installation settings the gas checks read themselves.
#pragma once

#include "foundation/steuer/cvariablesteuer.h"

// "/Orvesta/Gas/DVGW-Datenmeldung_ueber_Orvesta" (yes/no, default no): the
// operator reports to the DVGW through the program, so a reportable fault
// needs its report date (rule R027).
CVariableSteuer<EBool>& gib_sv_gas_dvgw_datenmeldung_ueber_orvesta();
// Creates the settings above (at start-up, before the control file is read).
void registriere_gas_plausi_einstellungen();
