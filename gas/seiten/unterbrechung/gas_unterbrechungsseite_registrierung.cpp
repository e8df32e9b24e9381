#include "gas/seiten/unterbrechung/gas_unterbrechungsseite_registrierung.h"

void registriere_gas_unterbrechungsseite()
{
}
