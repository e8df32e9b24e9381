#include "wasser/forms/wasser_formulare_registrierung.h"

#include "wasser/wasser_formular_dienste.h"

void registriere_wasser_formulare()
{
}
