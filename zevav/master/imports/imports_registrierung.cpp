#include "zevav/master/imports/imports_registrierung.h"

void registriere_zevav_imports()
{
}
