// The settings of the cost model editor, registered at start-up.
#pragma once

class CQStringSteuer;

// "/Privat/AssetSimulation/Kostenmodelle/Importverzeichnis": folder of the
// cost model files imported last.
CQStringSteuer& gib_sv_privat_kostenmodelle_importverzeichnis();
// "/Privat/AssetSimulation/Kostenmodelle/Ausgabeverzeichnis": folder of the
// cost model files exported last.
CQStringSteuer& gib_sv_privat_kostenmodelle_ausgabeverzeichnis();

// Registers them; later calls do nothing new.
void registriere_kosten_einstellungen();
