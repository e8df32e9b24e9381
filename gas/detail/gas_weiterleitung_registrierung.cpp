#include "gas/detail/gas_weiterleitung_registrierung.h"

void registriere_gas_weiterleitung_und_altdaten()
{
}
