#include "gas/bna/gas_bna_registrierung.h"

void registriere_gas_bna_uebertragung()
{
}
