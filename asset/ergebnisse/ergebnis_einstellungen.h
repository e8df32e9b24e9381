// The settings of the result evaluation window, registered at start-up:
// the series colours and whether bar charts show zero values.
#pragma once

#include "foundation/steuer/ebool.h"

class CQStringSteuer;
template <class T>
class CVariableSteuer;

// "/Privat/AssetSimulation/Farbe_AnzahlSchaden" ("#6D5FD5").
CQStringSteuer& gib_sv_privat_assetsimulation_farbe_anzahlschaden();
// "/Privat/AssetSimulation/Farbe_AnzahlStoerung" ("#BF593E").
CQStringSteuer& gib_sv_privat_assetsimulation_farbe_anzahlstoerung();
// "/Privat/AssetSimulation/Farbe_Erneuerung" ("#F6A625").
CQStringSteuer& gib_sv_privat_assetsimulation_farbe_erneuerung();
// "/Privat/AssetSimulation/Zeige_Nullwerte_in_Balkendiagrammen" (no).
CVariableSteuer<EBool>& gib_sv_privat_assetsimulation_zeige_nullwerte();

// Registers every setting above; later calls do nothing new.
void registriere_ergebnis_einstellungen();
