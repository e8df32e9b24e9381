#include "gas/anlagen/gas_odorierungsseiten_registrierung.h"

void registriere_gas_odorierungsseiten()
{
}
