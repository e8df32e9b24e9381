// Fills the water module's hooks of the fault form and the new-fault dialog.
#pragma once

void registriere_wasser_stoerungsformulare();
