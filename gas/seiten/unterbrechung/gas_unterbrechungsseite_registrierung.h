// Start-up registration of the supply-interruption tab of the gas fault form.
#pragma once

void registriere_gas_unterbrechungsseite();
