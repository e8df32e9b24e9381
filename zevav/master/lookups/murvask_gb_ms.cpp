#include "zevav/master/lookups/murvask_gb_ms.h"

#include "zevav/master/lookups/murvask_fe_ms.h"

QStringList gib_gestoerte_betriebsmittel() { return CMurvask_fe_ms::gib_betriebsmittel_liste(); }
