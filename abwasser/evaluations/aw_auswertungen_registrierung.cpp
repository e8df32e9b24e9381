/*
 * Hands the sewage module callbacks that create its evaluation objects and wizards, so that the
 * code calling them needs no knowledge of the concrete classes. Registering builds no evaluation
 * or wizard; each is created when its callback runs, with the parent given in that call.
 */
#include "abwasser/evaluations/aw_auswertungen_registrierung.h"

#include "abwasser/aw_formular_dienste.h"
#include "abwasser/evaluations/cawautoauswertwiz.h"
#include "abwasser/evaluations/cawauswertstoeliste.h"
#include "abwasser/evaluations/cawauswertungen.h"
#include "abwasser/evaluations/cawawinterface.h"
#include "abwasser/evaluations/cawwiz.h"

void registriere_aw_auswertungen()
{
    registriere_aw_auswertungsstart([](QObject* eltern) {
        SAWAuswertungStart start;
        // The named object is registered and lives on as eltern's child.
        auto* auswertung = new CAWAuswertungen(eltern, CQString("CAWAuswertungen"));
        // An evaluation whose control does not start is deleted at once, which also removes it
        // from its Qt parent; start then goes back without an object.
        if (auswertung->starte_steuerung()) {
            start.objekt = auswertung;
            start.gestartet = true;
        } else {
            delete auswertung;
        }
        return start;
    });
    registriere_aw_standard_stoeliste([] { return CAWAuswertStoeliste::gib_standardkonfiguration(); });
    registriere_aw_autoauswertwiz([](QWidget* eltern) -> CBasisAutoAuswertWiz* {
        return new CAWAutoAuswertWiz(eltern, CQString("CAWAutoAuswertWiz"), true);
    });
    registriere_aw_wiz([](QWidget* eltern, int art) -> CCMeldungWiz* {
        return new CAWWiz(eltern, CQString("CAWWiz"), true, Qt::WindowFlags(), art);
    });
    registriere_aw_interface_aktivierung(installiere_aw_interface);
}
