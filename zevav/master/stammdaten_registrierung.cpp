#include "zevav/master/stammdaten_registrierung.h"

void registriere_zevav_stammdaten()
{
}
