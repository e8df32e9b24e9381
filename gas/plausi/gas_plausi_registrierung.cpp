#include "gas/plausi/gas_plausi_registrierung.h"

void registriere_gas_plausi()
{
}
