#include "gas/evaluations/gas_meldungsliste_registrierung.h"

void registriere_gas_meldungsliste() {}
