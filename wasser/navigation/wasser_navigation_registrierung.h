// Fills the water module's hooks for the data dock, the two filter dialogs
// and the copy wizard.
#pragma once

void registriere_wasser_navigation();
