#include "gas/seiten/gas_eintrittsseiten_registrierung.h"

#include "gas/forms/gas_seiten.h"
#include "gas/seiten/gasstoerungseintritta.h"
#include "gas/seiten/gasstoerungseintrittb.h"

void registriere_gas_eintrittsseiten()
{
    using S = EGasStoerungsseite;
    registriere_gas_stoerungsseite(S::eintritt_a, [](QWidget* eltern, CGasStoerungErfassungWidget* formular,
                                                     CGasStoerung*) -> CGasStoerungsseite* {
        auto* seite = new GasStoerungseintrittA_widget(eltern, "stoerungwidgetA");
        seite->setze_erfassungswidget(formular);
        return seite;
    });
    registriere_gas_stoerungsseite(S::eintritt_b, [](QWidget* eltern, CGasStoerungErfassungWidget* formular,
                                                     CGasStoerung*) -> CGasStoerungsseite* {
        auto* seite = new GasStoerungseintrittB_widget(eltern, "stoerungwidgetB");
        seite->setze_erfassungswidget(formular);
        return seite;
    });
}
