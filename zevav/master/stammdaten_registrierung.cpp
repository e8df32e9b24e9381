#include "zevav/master/stammdaten_registrierung.h"

#include "zevav/master/netzform_registrierung.h"

void registriere_zevav_stammdaten()
{
    registriere_netzform();
}
