// The fault entry layer plugs its forms and dialogs into the electricity
// module's hooks.
#pragma once

// Registers the fault entry form, the new-fault and new-report dialogs and
// the pages of the entry form with the module; called once at start-up.
void registriere_zevav_erfassung();
