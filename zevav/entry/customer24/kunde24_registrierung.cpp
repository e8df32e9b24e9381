/*
 * Hooks the customer-24 dialogs and lookups into service tables that other parts of the program
 * call through function pointers. The two local functions each build a dialog on the stack, hand
 * it the order or fault, run it modally and return the result of exec. registriere_zevav_kunde24
 * has to run before those hooks are used.
 */
#include "zevav/entry/customer24/kunde24_registrierung.h"

#include "zevav/entry/customer24/ceinbauortliste.h"
#include "zevav/entry/customer24/chuvanto_auswertung_wfm.h"
#include "zevav/entry/customer24/chuvanto_einsatzortauswahl.h"
#include "zevav/entry/customer24/chuvanto_funktionen.h"
#include "zevav/entry/customer24/chuvanto_kontierung.h"
#include "zevav/entry/customer24/chuvanto_kontierung_mf.h"
#include "zevav/entry/customer24/chuvantostoerungimpl.h"
#include "zevav/entry/orders/auftrag_dienste.h"
#include "zevav/evaluations/causwertauftragliste_anbindung.h"

#include <algorithm>

namespace {

int waehle_arbeitsort(QWidget* eltern, CAuftrag& auftrag)
{
    CHUVANTO_EinsatzortAuswahl dialog(eltern);
    dialog.setze_auftrag(&auftrag);
    return dialog.exec();
}

// 1070 x 600, or the minimum size hint where that is larger.
void setze_kontierungsgroesse(QWidget& dialog)
{
    // With a minimum size hint of 1200 x 500, for example, the dialog opens at 1200 x 600, each
    // direction being decided by itself.
    const QSize mindest = dialog.minimumSizeHint();
    dialog.resize(std::max(1070, mindest.width()), std::max(600, mindest.height()));
}

int waehle_kontierung(QWidget* eltern, CStoerung& stoerung, bool mit_filter)
{
    if (mit_filter) {
        CHUVANTO_kontierung_mf dialog(eltern, CQString());
        setze_kontierungsgroesse(dialog);
        // The dialog gets the address of the caller's fault, which therefore has to stay alive
        // until exec returns.
        dialog.setze_stoerung(&stoerung);
        return dialog.exec();
    }
    CHUVANTO_kontierung dialog(eltern, CQString());
    setze_kontierungsgroesse(dialog);
    dialog.setze_stoerung(&stoerung);
    return dialog.exec();
}

}  // namespace

void registriere_zevav_kunde24()
{
    // Job orders and the order list each have their own hook for this lookup; both get the same
    // function, so they show the same description.
    gib_auftragdienste().gib_abrechnungsbeschreibung = &CHUVANTO_kontierung::gib_abrechnungsbeschreibung;
    gib_auftragliste_anbindung().gib_abrechnungsbeschreibung = &CHUVANTO_kontierung::gib_abrechnungsbeschreibung;
    gib_auftragdienste().waehle_arbeitsort = &waehle_arbeitsort;
    gib_auftragdienste().waehle_kontierung = &waehle_kontierung;
    registriere_auftragsfunktionen();
    registriere_auftragsauswertung();
    registriere_einbauortliste();
    registriere_huvanto_mailseite();
}
