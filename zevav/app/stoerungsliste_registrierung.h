#pragma once

class CUX_Zevav;

// The module's fault-list windows: made, shown and refreshed through the
// module's hooks; the window's needs of the module filled.
void registriere_stoerungslisten(CUX_Zevav* modul);
