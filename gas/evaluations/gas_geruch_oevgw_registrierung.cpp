#include "gas/evaluations/gas_geruch_oevgw_registrierung.h"

void registriere_gas_geruch_und_oevgw() {}
