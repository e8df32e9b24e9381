/*
 * Makes CGasDockAuswahl the gas data dock by registering a factory that creates one per call.
 */
#include "gas/navigation/gas_datenbaum_registrierung.h"

#include "gas/gas_formular_dienste.h"
#include "gas/navigation/cgasdockauswahl.h"

#include <QMainWindow>

void registriere_gas_datenbaum()
{
    registriere_gas_datendock([](QMainWindow* eltern) -> CGasDatenDock* { return new CGasDockAuswahl(eltern); });
}
