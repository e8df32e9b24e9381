// Fills the district-heating module's hooks for the data dock, the
// new-record dialogs and the two filter dialogs.
#pragma once

void registriere_fernwaerme_navigation();
