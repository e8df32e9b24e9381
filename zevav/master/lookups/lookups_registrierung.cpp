#include "zevav/master/lookups/lookups_registrierung.h"

void registriere_zevav_lookups()
{
}
