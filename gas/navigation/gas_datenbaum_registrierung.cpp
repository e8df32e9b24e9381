#include "gas/navigation/gas_datenbaum_registrierung.h"

void registriere_gas_datenbaum()
{
}
