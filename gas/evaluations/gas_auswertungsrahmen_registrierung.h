// Start-up registration of the gas evaluation window, its dispatch and commands.
#pragma once

void registriere_gas_auswertungsrahmen();
