#include "gas/evaluations/gas_auswertungsrahmen_registrierung.h"

void registriere_gas_auswertungsrahmen() {}
