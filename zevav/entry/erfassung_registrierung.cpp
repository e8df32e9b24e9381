#include "zevav/entry/erfassung_registrierung.h"

#include "zevav/entry/cneuemeldung.h"

void registriere_zevav_erfassung()
{
    registriere_neue_meldung_dialog();
}
