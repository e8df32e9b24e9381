#include "gas/dvgw/gas_dvgw_registrierung.h"

void registriere_gas_dvgw_uebertragung()
{
}
