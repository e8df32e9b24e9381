#include "zevav/entry/erfassung_registrierung.h"

#include "zevav/entry/neuestoerung_dialog.h"

void registriere_zevav_erfassung()
{
    registriere_neue_stoerung_dialog();
}
