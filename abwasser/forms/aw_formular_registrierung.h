// Plugs the sewage entry forms and their reports into the sewage module's
// hooks; called once at the program's start.
#pragma once

void registriere_aw_formulare();
