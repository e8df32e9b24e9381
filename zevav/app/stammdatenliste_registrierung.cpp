/*
 * Routes requests to show a region or a site from the lists to the module; each hook does nothing
 * when its module reference is empty.
 */
#include "zevav/app/stammdatenliste_registrierung.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/evaluations/stammdaten_anbindung.h"

#include <QPointer>

void registriere_stammdatenlisten(CUX_Zevav* modul)
{
    const CModulBezug m(modul);
    SStammdatenAnbindung& a = gib_stammdaten_anbindung();
    a.zeige_region = [m](CRegion* r) {
        if (m) m->zeige_region(r, 0);
    };
    a.zeige_standort = [m](CStandort* s) {
        if (m) m->zeige_standort(s, 0);
    };
}
