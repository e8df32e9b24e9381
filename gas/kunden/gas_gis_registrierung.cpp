#include "gas/kunden/gas_gis_registrierung.h"

void registriere_gas_gis_import()
{
}
