/*
 * Hands the water module the functions it needs to create evaluations, open the evaluation window,
 * build the automatic wizard and install the evaluation interface. Only functions are passed on;
 * the objects come into being when the module calls them.
 */
#include "wasser/evaluations/wasser_auswertungen_registrierung.h"

#include "wasser/evaluations/cwasserautoauswertwiz.h"
#include "wasser/evaluations/cwasserauswertnetz.h"
#include "wasser/evaluations/cwasserauswertnetz_13.h"
#include "wasser/evaluations/cwasserauswertstoeliste.h"
#include "wasser/evaluations/cwasserauswertungen.h"
#include "wasser/evaluations/cwasserawinterface.h"
#include "wasser/wasser_formular_dienste.h"

void registriere_wasser_auswertungen()
{
    // Each method number is tied to a factory that returns a new evaluation without parent or
    // name, so the caller has to take care of the object.
    registriere_wasser_auswertungsmethode(CWasserAuswertNetz::kMethode,
                                          [] { return new CWasserAuswertNetz(nullptr, CQString()); });
    registriere_wasser_auswertungsmethode(CWasserAuswertStoeliste::kMethode,
                                          [] { return new CWasserAuswertStoeliste(nullptr, CQString()); });
    registriere_wasser_auswertungsmethode(CWasserAuswertNetz_13::kMethode,
                                          [] { return new CWasserAuswertNetz_13(nullptr, CQString()); });
    registriere_wasser_auswertungsstart([](QObject* eltern) {
        SWasserAuswertungStart start;
        // The named object lives on as eltern's child.
        auto* auswertung = new CWasserAuswertungen(eltern, CQString("CWasserAuswertungen"));
        // If the control does not start, the evaluation is deleted at once and start goes back as
        // it was constructed, without an object.
        if (auswertung->starte_control()) {
            start.objekt = auswertung;
            start.gestartet = true;
        } else {
            delete auswertung;
        }
        return start;
    });
    registriere_wasser_autoauswertwiz([](QWidget* eltern) -> CBasisAutoAuswertWiz* {
        return new CWasserAutoAuswertWiz(eltern, CQString("CWasserAutoAuswertWiz"), 1);
    });
    // Passed as a function and not called, so registering alone does not change the framework's
    // current interface.
    registriere_wasser_auswertungsinterface(installiere_wasser_hooks);
}
