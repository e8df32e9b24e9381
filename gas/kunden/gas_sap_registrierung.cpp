#include "gas/kunden/gas_sap_registrierung.h"

void registriere_gas_sap_import()
{
}
