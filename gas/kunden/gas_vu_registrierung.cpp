#include "gas/kunden/gas_vu_registrierung.h"

void registriere_gas_vu_generator_und_liste()
{
}
