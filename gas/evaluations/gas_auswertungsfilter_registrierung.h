// Start-up registration of the gas evaluation interface and the additional-check dialog.
#pragma once

void registriere_gas_auswertungsfilter();
