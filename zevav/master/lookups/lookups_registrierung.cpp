#include "zevav/master/lookups/lookups_registrierung.h"

#include "zevav/master/lookups/kalvendra_funktionen.h"

void registriere_zevav_lookups()
{
    CKalvendra_Funktionen::registriere();
}
