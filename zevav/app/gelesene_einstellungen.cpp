/*
 * Registers a fixed group of settings once, partly by calling functions of other subsystems for
 * their effect and partly by constructing the variables here with their defaults.
 */
#include "zevav/app/gelesene_einstellungen.h"

#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/cpopupauswahl.h"
#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/einstellungen/steuerdateien.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/einstellungswerte.h"

void registriere_gelesene_einstellungen()
{
    // The static initialiser runs the lambda on the first call only, so a repeated call cannot
    // register a key twice. The objects made with new are not deleted here.
    static const bool fertig = [] {
        gib_sv_anzahl_masken();
        gib_sv_popupauswahl_gesperrt_wenn_inaktiv();
        erzeuge_auto_vu_ende_einstellung();
        erzeuge_sprach_einstellung();
        // A missing number is interface 0.
        new CVariableSteuer<int>("/Allgemein/Verwende_Excelschnittstelle_Nummer", 0, "", "");
        new CQStringSteuer(CQString("/HUVANTO/Bereichsauswahl_1"), "", CQString(""), false);
        new CVariableSteuer<EBool>("/Privat/BNA_Zeige_Hauptprotokoll", E_NEIN, CLIENT_ONLY, "");
        new CVariableSteuer<EBool>("/Privat/Zevav/Stoerungsmaske/Zeige_SpgEbene_in_VUTab", E_NEIN, CLIENT_ONLY, "");
        return true;
    }();
    (void)fertig;
}
