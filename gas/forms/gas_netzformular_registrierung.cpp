#include "gas/forms/gas_netzformular_registrierung.h"

void registriere_gas_netz_und_odorierungsformulare()
{
}
