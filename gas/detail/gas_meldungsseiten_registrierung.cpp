#include "gas/detail/gas_meldungsseiten_registrierung.h"

void registriere_gas_meldung_hal_schaden_oe()
{
}
