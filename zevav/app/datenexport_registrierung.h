// Plugs the data export wizard into the module's export commands and the
// VUV survey.
#pragma once

class CUX_Zevav;

void registriere_datenexport_assistent(CUX_Zevav* modul);
