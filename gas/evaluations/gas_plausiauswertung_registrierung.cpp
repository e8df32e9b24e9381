#include "gas/evaluations/gas_plausiauswertung_registrierung.h"

void registriere_gas_plausiauswertungen() {}
