/*
 * Connects three pages and two text services to the gas fault form. The page makers create their
 * widget when called, hand it the form and return it without using the fault they are given. The
 * services go into the shared object from gib_gas_meldungsseiten_dienste, where a page finds them
 * at the time it asks. Its other members, gib_liste and gib_teilnetz_nr, are not touched here.
 */
#include "gas/detail/gas_meldungsseiten_registrierung.h"

#include "gas/detail/cgashal_widget.h"
#include "gas/detail/cgasschadenoe_widget.h"
#include "gas/detail/gasstoerungsmeldung_widget.h"
#include "gas/detail/gasstoerungsmeldung_dienste.h"
#include "gas/forms/gas_seiten.h"
#include "gas/seiten/ceintritthuvanto_widget.h"

void registriere_gas_meldung_hal_schaden_oe()
{
    // Order reasons and account-assignment texts: the same table reads as
    // the customer onset page's.
    auto& dienste = gib_gas_meldungsseiten_dienste();
    dienste.lese_auftragsgruende = [](int modus) {
        // Mode 1 has the single entry "Ereignisvorfall" and gets a null connection; the other
        // modes fetch the customer connection anew on each call.
        const QStringList gruende = lese_gas_auftragsgruende(modus, modus == 1 ? nullptr : gib_gas_kundenverbindung());
        std::list<CQString> liste;
        for (const QString& grund : gruende) liste.emplace_back(grund);
        return liste;
    };
    dienste.gib_abrechnungsbeschreibung = [](const CQString& kokrs, const CQString& typ, const CQString& nr) {
        // The connection is fetched when the description is asked for, so registration itself does
        // not need one.
        return gib_gas_abrechnungsbeschreibung(kokrs, typ, nr, gib_gas_kundenverbindung());
    };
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
