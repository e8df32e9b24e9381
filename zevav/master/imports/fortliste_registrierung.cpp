/*
 * Hooks two customer lookups into the fault-location list.
 */
#include "zevav/master/imports/fortliste_registrierung.h"

#include "zevav/evaluations/causwertfortliste_anbindung.h"
#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/master/lookups/murvask_fe_ms.h"

void registriere_fortliste_tabellen()
{
    SFortlisteAnbindung& a = gib_fortliste_anbindung();
    a.gib_stationsname = [](const CQString& netz_nr, const CQString& station) {
        // The hook passes the network number first, but the lookup expects the station first, so
        // the arguments are swapped here.
        return CMurvask_fe_ms::gib_statnam(station, netz_nr);
    };
    a.gib_kabeldaten = [](unsigned fid) { return CHUVANTO_fe::gib_kabeldaten(fid); };
}
