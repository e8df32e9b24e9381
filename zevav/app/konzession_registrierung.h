// Fills the module's concession command: the wizard and one report per
// chosen municipality.
#pragma once

class CUX_Zevav;

void registriere_konzession(CUX_Zevav* modul);
