/*
 * Registers one factory for each of three onset page kinds of the gas fault form. Nothing is built
 * at this point: a factory makes its widget under the given Qt parent, hands it the form and
 * returns it as the page interface.
 */
#include "gas/seiten/gas_eintrittsseiten_registrierung.h"

#include "gas/forms/gas_seiten.h"
#include "gas/seiten/ceintritthuvanto_widget.h"
#include "gas/seiten/gasstoerungseintritta.h"
#include "gas/seiten/gasstoerungseintrittb.h"

void registriere_gas_eintrittsseiten()
{
    using S = EGasStoerungsseite;
    registriere_gas_stoerungsseite(S::eintritt_a, [](QWidget* eltern, CGasStoerungErfassungWidget* formular,
                                                     CGasStoerung*) -> CGasStoerungsseite* {
        auto* seite = new GasStoerungseintrittA_widget(eltern, "stoerungwidgetA");
        // The form is attached before the page goes out, as the caller gets only the interface
        // pointer; the fault argument is unnamed and plays no part.
        seite->setze_erfassungswidget(formular);
        return seite;
    });
    registriere_gas_stoerungsseite(S::eintritt_b, [](QWidget* eltern, CGasStoerungErfassungWidget* formular,
                                                     CGasStoerung*) -> CGasStoerungsseite* {
        auto* seite = new GasStoerungseintrittB_widget(eltern, "stoerungwidgetB");
        seite->setze_erfassungswidget(formular);
        return seite;
    });
    // Made by the event page of customer version 24 inside its customer area.
    registriere_gas_stoerungsseite(S::kunden_eintritt, [](QWidget* eltern, CGasStoerungErfassungWidget* formular,
                                                          CGasStoerung*) -> CGasStoerungsseite* {
        auto* seite = new CEintrittHuvanto_widget(eltern, "CEintrittHuvanto_widget");
        seite->setze_erfassungswidget(formular);
        return seite;
    });
}
