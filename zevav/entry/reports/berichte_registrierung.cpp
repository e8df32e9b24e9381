#include "zevav/entry/reports/berichte_registrierung.h"

void registriere_zevav_berichte()
{
}
