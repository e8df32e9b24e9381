#include "zevav/master/imports/imports_registrierung.h"

#include "zevav/master/imports/vadro_stationen.h"

#include "zevav/app/zevav_anbindung.h"

void registriere_zevav_imports()
{
    SZevavAnbindung& a = gib_zevav_anbindung();
    a.lese_taetigkeiten = &CVadro_stationen::lese_taetigkeiten;
    a.lese_trafotypen = &CVadro_stationen::lese_trafotypen;
    a.lese_stationstypen = &CVadro_stationen::lese_stationstypen;
}
