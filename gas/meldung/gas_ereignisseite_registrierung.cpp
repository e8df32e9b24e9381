#include "gas/meldung/gas_ereignisseite_registrierung.h"

void registriere_gas_ereignisseite()
{
}
