#include "gas/bna/gas_erhebungsbogen_registrierung.h"

void registriere_gas_erhebungsbogen()
{
}
