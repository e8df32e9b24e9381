#include "gas/bestand/gas_bestand.h"
