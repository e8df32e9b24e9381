#include "gas/seiten/gas_eintrittsseiten_registrierung.h"

void registriere_gas_eintrittsseiten()
{
}
