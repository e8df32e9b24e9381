/*
 * Connects the district-heating module with its evaluations by handing over factory functions.
 * Nothing is created during registration; each window, wizard or interface comes into being when
 * the module calls the function concerned, so this has to run before the first such call.
 */
#include "fernwaerme/evaluations/fw_auswertungen_registrierung.h"

#include "fernwaerme/evaluations/cfwautoauswertwiz.h"
#include "fernwaerme/evaluations/cfwauswertstoeliste.h"
#include "fernwaerme/evaluations/cfwauswertungen.h"
#include "fernwaerme/evaluations/cfwawinterface.h"
#include "fernwaerme/evaluations/cfwwiz.h"
#include "fernwaerme/fw_formular_dienste.h"

void registriere_fernwaerme_auswertungen()
{
    registriere_fw_auswertungsstart([](QObject* eltern) {
        SFWAuswertungStart start;
        // The named object is registered and lives on as eltern's child.
        auto* auswertung = new CFWAuswertungen(eltern, CQString("CFWAuswertungen"));
        // Only a started evaluation is reported in the answer. After a failed start the object is
        // deleted at once, although it has a parent, and the answer keeps its defaults.
        if (auswertung->starte_steuerung()) {
            start.objekt = auswertung;
            start.gestartet = true;
        } else {
            delete auswertung;
        }
        return start;
    });
    registriere_fw_standard_stoeliste([] { return gib_stoeliste_standardkonfiguration(); });
    registriere_fw_autoauswertwiz([](QWidget* eltern) -> CBasisAutoAuswertWiz* {
        return new CFWAutoAuswertWiz(eltern, CQString("CFWAutoAuswertWiz"), true);
    });
    registriere_fw_wiz([](QWidget* eltern, int art) -> CCMeldungWiz* {
        return new CFWWiz(eltern, CQString("CFWWiz"), 1, Qt::WindowFlags(), art);
    });
    registriere_fw_auswertungsinterface(setze_fw_interface);
}
