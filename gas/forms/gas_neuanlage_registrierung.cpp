#include "gas/forms/gas_neuanlage_registrierung.h"

void registriere_gas_neuanlage_dialoge()
{
}
