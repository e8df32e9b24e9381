#include "zevav/master/imports/imports_registrierung.h"

#include "zevav/master/imports/suldrak_funkt.h"

#include "zevav/app/einstellungen_nls.h"
#include "zevav/app/zevav_anbindung.h"

void registriere_zevav_imports()
{
    SZevavAnbindung& a = gib_zevav_anbindung();
    a.verbinde_nsl_datenbank = [] { return oeffne_nls_datenbank(); };
    a.lese_nls_daten = [] { CSULDRAK_funkt::lese_datenbeschreibung(); };
    a.importiere_nls_stoerungen = [] { return CSULDRAK_funkt::importiere_nls_stoerungen(); };
}
