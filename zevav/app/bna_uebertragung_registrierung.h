// The BNetzA transfer dialog of the electricity module.
#pragma once

class CUX_Zevav;
class CBNANeuKonvert;

// Fills what the dialog needs of the module.
void registriere_bna_uebertragung(CUX_Zevav* modul);
// Opens the module's one transfer dialog (created on first use).
CBNANeuKonvert* oeffne_bna_uebertragung(CUX_Zevav* modul);
