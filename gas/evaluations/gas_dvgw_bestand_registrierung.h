// Start-up registration of the DVGW stock tables.
#pragma once

void registriere_gas_dvgw_bestand();
