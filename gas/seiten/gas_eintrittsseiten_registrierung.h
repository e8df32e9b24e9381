// Start-up registration of the onset pages of the gas fault form.
#pragma once

void registriere_gas_eintrittsseiten();
