#include "gas/evaluations/gas_vu_schadenliste_registrierung.h"

void registriere_gas_vu_und_schadenliste() {}
