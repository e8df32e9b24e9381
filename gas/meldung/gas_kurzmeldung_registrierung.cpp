#include "gas/meldung/gas_kurzmeldung_registrierung.h"

void registriere_gas_kurzmeldung_und_hinweis()
{
}
