#include "gas/kunden/gas_kontierung_registrierung.h"

void registriere_gas_kontierung_und_nachschlagen()
{
}
