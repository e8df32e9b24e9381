#include "zevav/entry/customer24/kunde24_registrierung.h"

#include "zevav/entry/customer24/ceinbauortliste.h"
#include "zevav/entry/customer24/chuvanto_funktionen.h"
#include "zevav/entry/customer24/chuvantostoerungimpl.h"

void registriere_zevav_kunde24()
{
    registriere_auftragsfunktionen();
    registriere_einbauortliste();
    registriere_huvanto_mailseite();
}
