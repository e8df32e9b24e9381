// Start-up registration of the damage module: the electricity module's hooks
// for making the module, its menu and tool bar, its database, its tree and
// the damage forms.
#pragma once

void registriere_schadensmodul_dienste();
