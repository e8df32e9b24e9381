#include "gas/evaluations/gas_ortsstoerungslisten_registrierung.h"

void registriere_gas_ortsstoerungslisten() {}
