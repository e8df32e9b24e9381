/*
 * Gives the fault form the makers for its pages kundenanlage and gta. The widgets are created
 * inside the lambdas, so a page comes into being when its maker is called, with the parent it is
 * given then. Each maker links the new page to the form before returning it.
 */
#include "gas/detail/gas_kundenanlagen_registrierung.h"

#include "gas/detail/cgaskundenanlage_widget.h"
#include "gas/detail/cgastechnanlage_widget.h"
#include "gas/forms/gas_seiten.h"

void registriere_gas_kunden_und_technikseiten()
{
    registriere_gas_stoerungsseite(EGasStoerungsseite::kundenanlage,
                                   [](QWidget* eltern, CGasStoerungErfassungWidget* formular,
                                      CGasStoerung* stoerung) -> CGasStoerungsseite* {
                                       auto* seite = new CGasKundenanlage_widget(stoerung, eltern, "Kundenanlage", false);
                                       seite->setze_erfassungswidget(formular);
                                       return seite;
                                   });
    registriere_gas_stoerungsseite(EGasStoerungsseite::gta,
                                   [](QWidget* eltern, CGasStoerungErfassungWidget* formular,
                                      CGasStoerung*) -> CGasStoerungsseite* {
                                       // The fault passed in stays unused here; this page takes it
                                       // through fuelle, which calls setze_stoerung.
                                       auto* seite = new CGastechnAnlage_widget(eltern, "GTA");
                                       seite->setze_erfassungswidget(formular);
                                       return seite;
                                   });
}
