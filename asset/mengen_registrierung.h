// Start-up registration of the asset quantities: the damage module's
// quantity command opens the quantity list window.
#pragma once

void registriere_mengen_dienste();
