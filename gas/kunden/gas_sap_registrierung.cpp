#include "gas/kunden/gas_sap_registrierung.h"

#include "gas/cgasjobs.h"
#include "gas/kunden/cgassapimport.h"

void registriere_gas_sap_import()
{
    // The job's slot carries no log object: the lines go to every log window.
    registriere_gas_sap_import([](const QString& datei) { return CGasDroenmel::ImpStoerungSAP(nullptr, datei); });
}
