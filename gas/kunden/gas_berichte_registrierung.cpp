#include "gas/kunden/gas_berichte_registrierung.h"

void registriere_gas_berichte_und_mails()
{
}
