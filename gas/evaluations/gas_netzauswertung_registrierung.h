// Start-up registration of the gas network and odorisation evaluations.
#pragma once

void registriere_gas_netzauswertungen();
