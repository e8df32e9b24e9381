#include "gas/evaluations/gas_auswertungsfilter_registrierung.h"

void registriere_gas_auswertungsfilter() {}
