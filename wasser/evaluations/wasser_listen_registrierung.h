// Registers the water record lists (supply stages, damages) with the water
// evaluation dispatch.
#pragma once

void registriere_wasser_listenauswertungen();
