#include "gas/evaluations/gas_exportassistent_registrierung.h"

void registriere_gas_exportassistent() {}
