#include "gas/detail/gas_meldungsseiten_registrierung.h"

#include "gas/detail/cgashal_widget.h"
#include "gas/detail/cgasschadenoe_widget.h"
#include "gas/detail/gasstoerungsmeldung_widget.h"
#include "gas/forms/gas_seiten.h"

void registriere_gas_meldung_hal_schaden_oe()
{
    registriere_gas_stoerungsseite(EGasStoerungsseite::schadensmeldung,
                                   [](QWidget* eltern, CGasStoerungErfassungWidget* formular,
                                      CGasStoerung*) -> CGasStoerungsseite* {
                                       auto* seite = new GasStoerungsmeldung_widget(eltern, CQString("schadensmeldung"));
                                       seite->setze_erfassungswidget(formular);
                                       return seite;
                                   });
    registriere_gas_stoerungsseite(EGasStoerungsseite::hal, [](QWidget* eltern, CGasStoerungErfassungWidget* formular,
                                                                CGasStoerung*) -> CGasStoerungsseite* {
        auto* seite = new CGasHAL_widget(eltern, CQString("HAL"));
        seite->setze_erfassungswidget(formular);
        return seite;
    });
    registriere_gas_stoerungsseite(EGasStoerungsseite::schaden_oe, [](QWidget* eltern,
                                                                       CGasStoerungErfassungWidget* formular,
                                                                       CGasStoerung*) -> CGasStoerungsseite* {
        auto* seite = new CGasSchadenOE_widget(eltern, CQString("SchadenOE_widget"));
        seite->setze_erfassungswidget(formular);
        return seite;
    });
}
