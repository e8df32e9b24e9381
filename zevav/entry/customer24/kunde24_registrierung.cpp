#include "zevav/entry/customer24/kunde24_registrierung.h"

void registriere_zevav_kunde24()
{
}
