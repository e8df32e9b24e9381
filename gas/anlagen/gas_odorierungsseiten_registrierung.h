// Start-up registration of the pages of the odorisation form: odorisation data and odorant statistics.
#pragma once

void registriere_gas_odorierungsseiten();
