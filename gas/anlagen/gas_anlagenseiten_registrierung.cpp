/*
 * Registers a factory function under an enum value for each of three net pages and three plant
 * detail forms, so that they can be created without knowing their classes.
 */
#include "gas/anlagen/gas_anlagenseiten_registrierung.h"

#include "gas/anlagen/cgasbiogasanlage_widget.h"
#include "gas/anlagen/cgasdruckregelmess_widget.h"
#include "gas/anlagen/cgasnetz_oe_widget.h"
#include "gas/anlagen/cgasnetz_regelanlagen_widget.h"
#include "gas/anlagen/cgasnetz_regelmess_widget.h"
#include "gas/anlagen/cgasverdichteranlage_widget.h"
#include "gas/forms/gas_netzseiten.h"
#include "gas/forms/gas_seiten.h"

// Has to run before one of these pages is requested by its enum value, since its factory is
// registered only here.
void registriere_gas_anlagenseiten()
{
    // The explicit return type gives the net page lambdas a common signature; without it each
    // would return a pointer to its own widget class.
    registriere_gas_netzseite(EGasNetzSeite::oe_stammdaten, [](QWidget* eltern, const char* name) -> CGasNetzSeite* {
        return new CGasNetz_OE_widget(eltern, name, false);
    });
    registriere_gas_netzseite(EGasNetzSeite::regelmess, [](QWidget* eltern, const char* name) -> CGasNetzSeite* {
        return new CGasNetz_regelmess_widget(eltern, name, false);
    });
    registriere_gas_netzseite(EGasNetzSeite::regelanlagen, [](QWidget* eltern, const char* name) -> CGasNetzSeite* {
        return new CGasNetz_Regelanlagen_widget(eltern, name, false);
    });
    registriere_gas_anlagendetail(EGasAnlagendetail::druckregel, [](QWidget* eltern) -> CGasAnlagendetail* {
        return new CGasDruckregelMess_widget(eltern);
    });
    registriere_gas_anlagendetail(EGasAnlagendetail::biogas, [](QWidget* eltern) -> CGasAnlagendetail* {
        return new CGasBiogasanlage_widget(eltern);
    });
    registriere_gas_anlagendetail(EGasAnlagendetail::verdichter, [](QWidget* eltern) -> CGasAnlagendetail* {
        return new CGasVerdichteranlage_widget(eltern);
    });
}
