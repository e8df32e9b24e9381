// Start-up registration of the asset module: the main window's sector 5
// starts the module object (made on the first switch, activated on every
// later one).
#pragma once

class CAsset_Simulation;

void registriere_asset_modul();

// The module object once sector 5 has been entered; null before.
CAsset_Simulation* gib_asset_modul();
