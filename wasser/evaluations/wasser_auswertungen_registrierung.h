// Registers the water evaluations with the water module: the evaluation
// window, the automatic-evaluation wizard and the evaluation interface.
#pragma once

void registriere_wasser_auswertungen();
