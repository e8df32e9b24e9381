#include "gas/anlagen/gas_anlagenseiten_registrierung.h"

void registriere_gas_anlagenseiten()
{
}
