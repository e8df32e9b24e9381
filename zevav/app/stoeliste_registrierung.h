// Plugs the electricity module's fault operations and the fault-list
// commands into the fault-list evaluation.
#pragma once

class CUX_Zevav;

void registriere_stoeliste(CUX_Zevav* modul);
