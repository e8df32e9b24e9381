#include "zevav/entry/erfassung_registrierung.h"

void registriere_zevav_erfassung()
{
}
