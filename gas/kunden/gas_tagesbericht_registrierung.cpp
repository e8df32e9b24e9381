#include "gas/kunden/gas_tagesbericht_registrierung.h"

void registriere_gas_tagesbericht()
{
}
