#include "gas/seiten/gas_unfallseiten_registrierung.h"

void registriere_gas_unfall_und_schadensseiten()
{
}
