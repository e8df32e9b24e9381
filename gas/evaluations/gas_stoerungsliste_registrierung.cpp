#include "gas/evaluations/gas_stoerungsliste_registrierung.h"

void registriere_gas_stoerungsliste() {}
