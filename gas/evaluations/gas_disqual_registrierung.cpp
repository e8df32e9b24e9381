#include "gas/evaluations/gas_disqual_registrierung.h"

void registriere_gas_disqual_und_dvgw() {}
