#include "gas/kunden/gas_kundenfunktionen_registrierung.h"

void registriere_gas_kundenfunktionen()
{
}
