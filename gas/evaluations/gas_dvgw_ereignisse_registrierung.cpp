#include "gas/evaluations/gas_dvgw_ereignisse_registrierung.h"

void registriere_gas_dvgw_ereignisse() {}
