/*
 * Gives the fault form the makers for its pages weiterleitung and altdaten. Both work alike: the
 * lambda creates the widget under the parent passed in, links it to the form and returns it. The
 * fault parameter is unnamed because neither page takes it at creation.
 */
#include "gas/detail/gas_weiterleitung_registrierung.h"

#include "gas/detail/cgasaltdaten_widget.h"
#include "gas/detail/gasweiterleitung_widget.h"
#include "gas/forms/gas_seiten.h"

void registriere_gas_weiterleitung_und_altdaten()
{
    registriere_gas_stoerungsseite(EGasStoerungsseite::weiterleitung,
                                   [](QWidget* eltern, CGasStoerungErfassungWidget* formular,
                                      CGasStoerung*) -> CGasStoerungsseite* {
                                       auto* seite = new GasWeiterleitung_widget(eltern, "weiterleitung");
                                       seite->setze_erfassungswidget(formular);
                                       return seite;
                                   });
    registriere_gas_stoerungsseite(EGasStoerungsseite::altdaten,
                                   [](QWidget* eltern, CGasStoerungErfassungWidget* formular,
                                      CGasStoerung*) -> CGasStoerungsseite* {
                                       // The name is wrapped in CQString here, while the maker
                                       // above passes a plain literal.
                                       auto* seite = new CGasAltdaten_widget(eltern, CQString("altdatenwidget"), false);
                                       seite->setze_erfassungswidget(formular);
                                       return seite;
                                   });
}
