#include "gas/forms/gas_stoerungsformular_registrierung.h"

void registriere_gas_stoerungsformular()
{
}
