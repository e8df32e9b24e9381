// OrvestaQt: the desktop program.
#include "zevav/app/programm_start.h"
#include "zevav/entry/customer24/kunde24_registrierung.h"
#include "zevav/entry/erfassung_registrierung.h"
#include "zevav/entry/orders/auftraege_registrierung.h"
#include "zevav/entry/reports/berichte_registrierung.h"
#include "zevav/master/imports/imports_registrierung.h"
#include "zevav/master/lookups/lookups_registrierung.h"
#include "zevav/master/regional/regional_registrierung.h"
#include "zevav/master/stammdaten_registrierung.h"

int main(int argc, char** argv)
{
    registriere_zevav_erfassung();
    registriere_zevav_berichte();
    registriere_zevav_auftraege();
    registriere_zevav_kunde24();
    registriere_zevav_stammdaten();
    registriere_zevav_regional();
    registriere_zevav_lookups();
    registriere_zevav_imports();
    return starte_orvestaqt(argc, argv);
}
