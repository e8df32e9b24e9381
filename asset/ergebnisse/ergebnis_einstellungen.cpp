/*
 * Creates the result diagrams' settings, three colours and one yes/no switch, each on the first
 * call of its access function. The registration function calls them all, so that the settings
 * exist before a diagram asks for one.
 */
#include "asset/ergebnisse/ergebnis_einstellungen.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cvariablesteuer.h"

namespace {

// Gives the colour settings a shared description; key and default differ per caller, who keeps the
// new object.
CQStringSteuer* farbe(const char* schluessel, const char* standard)
{
    return new CQStringSteuer(CQString(schluessel), standard,
                              CQString("Farbe (#RRGGBB) einer Reihe der Ergebnisdiagramme der Asset-Simulation"),
                              false);
}

}  // namespace

CQStringSteuer& gib_sv_privat_assetsimulation_farbe_anzahlschaden()
{
    // The static pointer is set once and its object never deleted, so returned references stay
    // valid even while other static objects are destroyed at exit.
    static CQStringSteuer* variable = farbe("/Privat/AssetSimulation/Farbe_AnzahlSchaden", "#6D5FD5");
    return *variable;
}

CQStringSteuer& gib_sv_privat_assetsimulation_farbe_anzahlstoerung()
{
    static CQStringSteuer* variable = farbe("/Privat/AssetSimulation/Farbe_AnzahlStoerung", "#BF593E");
    return *variable;
}

CQStringSteuer& gib_sv_privat_assetsimulation_farbe_erneuerung()
{
    static CQStringSteuer* variable = farbe("/Privat/AssetSimulation/Farbe_Erneuerung", "#F6A625");
    return *variable;
}

CVariableSteuer<EBool>& gib_sv_privat_assetsimulation_zeige_nullwerte()
{
    static auto* variable =
        new CVariableSteuer<EBool>("/Privat/AssetSimulation/Zeige_Nullwerte_in_Balkendiagrammen", E_NEIN,
                                   "Balkendiagramme nach Baujahr zeigen auch Nullwerte", "");
    return *variable;
}

void registriere_ergebnis_einstellungen()
{
    // The results are dropped on purpose; the call itself creates the setting.
    gib_sv_privat_assetsimulation_farbe_anzahlschaden();
    gib_sv_privat_assetsimulation_farbe_anzahlstoerung();
    gib_sv_privat_assetsimulation_farbe_erneuerung();
    gib_sv_privat_assetsimulation_zeige_nullwerte();
}
