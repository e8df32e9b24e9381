#include "gas/navigation/gas_meldungen_registrierung.h"

void registriere_gas_meldungen_und_filter()
{
}
