/*
 * Hooks the DVGW dialog into the command table and the fault form's services, so that their
 * callers need not know the dialog's class.
 */
#include "gas/dvgw/gas_dvgw_registrierung.h"

#include "gas/dvgw/cgasdvgwkonvert.h"
#include "gas/forms/gas_seiten.h"
#include "gas/gas_formular_dienste.h"

void registriere_gas_dvgw_uebertragung()
{
    registriere_gas_befehl(EGasBefehl::dvgw_export, [](QMainWindow*, int) {
        gib_gas_dvgw_dialog()->oeffne_dvgw_dialog();
        return true;
    });
    // A reference is needed, as the assignments must reach the shared services. The dialog is
    // fetched at call time, not during registration.
    auto& dienste = gib_gas_stoerungsformular_dienste();
    dienste.sende_dvgw_ereignis = [](CGasStoerung* stoerung) { gib_gas_dvgw_dialog()->melde_dvgw_ereignis(stoerung); };
    dienste.zeige_dvgw_ereignis = [](CGasStoerung* stoerung, bool druckbar) {
        gib_gas_dvgw_dialog()->zeige_dvgw_ereignis(stoerung, druckbar);
    };
    dienste.erzeuge_aufsichtsformular = [](CGasStoerung* stoerung) {
        gib_gas_dvgw_dialog()->zeige_dvgw_ereignis_pdf(stoerung);
    };
}
