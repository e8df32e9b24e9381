#include "gas/evaluations/gas_dvgw_bestand_registrierung.h"

void registriere_gas_dvgw_bestand() {}
