// Fills the sewage module's hooks for the data dock, the new-record dialogs
// and the two filter dialogs.
#pragma once

void registriere_abwasser_navigation();
