/*
 * Connects the wizard's run function to the command services, which call it by pointer.
 */
#include "gas/evaluations/gas_exportassistent_registrierung.h"

#include "gas/evaluations/cgasexportwiz.h"
#include "gas/gas_befehl_dienste.h"

void registriere_gas_exportassistent() { gib_gas_befehlsdienste().gas_assistent = &fuehre_gas_assistent_aus; }
