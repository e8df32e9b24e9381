// Plugs the water entry forms and the new-record dialogs into the module's
// hooks; called once at the program's start.
#pragma once

void registriere_wasser_formulare();
