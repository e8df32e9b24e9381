#include "zevav/master/lookups/lookups_registrierung.h"

#include "zevav/master/lookups/ruskel_auswahl_ortsangabe.h"

void registriere_zevav_lookups()
{
    registriere_ruskel_ortsauswahl();
}
