#include "zevav/master/stammdaten_registrierung.h"

#include "zevav/app/befehle2_anbindung.h"
#include "zevav/master/netze_kopieren.h"

void registriere_zevav_stammdaten()
{
    gib_datenbefehl_anbindung().kopiere_netze = &kopiere_netze_befehl;
}
