// The settings of the ageing model editor, registered at start-up.
#pragma once

class CQStringSteuer;

// "/Privat/AssetSimulation/Alterungsmodelle/Importverzeichnis": folder of
// the curve files imported last.
CQStringSteuer& gib_sv_privat_alterungsmodelle_importverzeichnis();
// "/Privat/AssetSimulation/Alterungsmodelle/Farbe_Schadensrate",
// ".../Farbe_Konfidenzintervall_untereGrenze",
// ".../Farbe_Konfidenzintervall_obereGrenze": line colours (#RRGGBB) of the
// curve chart; empty for the built-in colours.
CQStringSteuer& gib_sv_privat_alterungsmodelle_farbe_rate();
CQStringSteuer& gib_sv_privat_alterungsmodelle_farbe_unten();
CQStringSteuer& gib_sv_privat_alterungsmodelle_farbe_oben();

// Registers them; later calls do nothing new.
void registriere_alterung_einstellungen();
