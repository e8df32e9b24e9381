#include "gas/detail/gas_kundenanlagen_registrierung.h"

void registriere_gas_kunden_und_technikseiten()
{
}
