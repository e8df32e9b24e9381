#include "gas/kunden/gas_sap_registrierung.h"

#include "gas/cgasjobs.h"
#include "gas/kunden/cgassapimport.h"

void registriere_gas_sap_import()
{
    registriere_gas_sap_import(
        [](const QString& datei, CQLogBase* log) { return CGasDroenmel::ImpStoerungSAP(log, datei); });
}
