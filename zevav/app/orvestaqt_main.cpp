// OrvestaQt: the desktop program.
#include "zevav/app/programm_start.h"
#include "zevav/entry/customer24/kunde24_registrierung.h"
#include "zevav/entry/erfassung_registrierung.h"
#include "zevav/entry/orders/auftraege_registrierung.h"
#include "zevav/entry/reports/berichte_registrierung.h"
#include "zevav/master/stammdaten_registrierung.h"

int main(int argc, char** argv)
{
    registriere_zevav_erfassung();
    registriere_zevav_berichte();
    registriere_zevav_auftraege();
    registriere_zevav_kunde24();
    registriere_zevav_stammdaten();
    return starte_orvestaqt(argc, argv);
}
