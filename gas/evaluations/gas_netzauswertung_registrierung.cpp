#include "gas/evaluations/gas_netzauswertung_registrierung.h"

void registriere_gas_netzauswertungen() {}
