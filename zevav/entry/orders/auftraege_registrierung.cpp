#include "zevav/entry/orders/auftraege_registrierung.h"

void registriere_zevav_auftraege()
{
}
