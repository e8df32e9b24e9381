/*
 * Binds the export command to a handler that opens the transfer dialog and returns true.
 */
#include "gas/bna/gas_bna_registrierung.h"

#include "gas/bna/cgasbnakonvert.h"
#include "gas/gas_formular_dienste.h"

void registriere_gas_bna_uebertragung()
{
    registriere_gas_befehl(EGasBefehl::bna_export, [](QMainWindow*, int) {
        gib_gas_bna_konvert()->oeffne_dialog();
        return true;
    });
}
