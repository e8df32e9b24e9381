/*
 * Installs the factory that builds the event page of the gas fault form; each new page is handed
 * the surrounding form straight after construction, while the record argument is not used here.
 */
#include "gas/meldung/gas_ereignisseite_registrierung.h"

#include "gas/forms/gas_seiten.h"
#include "gas/meldung/gasereignis_widget.h"

void registriere_gas_ereignisseite()
{
    registriere_gas_stoerungsseite(EGasStoerungsseite::ereignis,
                                   [](QWidget* eltern, CGasStoerungErfassungWidget* formular,
                                      CGasStoerung*) -> CGasStoerungsseite* {
                                       auto* seite = new GasEreignis_widget(eltern, CQString("ereignis"));
                                       seite->setze_erfassungswidget(formular);
                                       return seite;
                                   });
}
