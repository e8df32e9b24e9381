#include "zevav/master/regional/regional_registrierung.h"

#include "zevav/app/verwaltung_anbindung.h"

void registriere_zevav_regional()
{
}
