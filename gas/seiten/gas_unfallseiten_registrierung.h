// Start-up registration of the damage and accident pages of the gas fault form.
#pragma once

void registriere_gas_unfall_und_schadensseiten();
