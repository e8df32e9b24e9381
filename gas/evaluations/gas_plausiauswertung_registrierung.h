// Start-up registration of the gas plausibility evaluations.
#pragma once

void registriere_gas_plausiauswertungen();
