// Start-up registration of the customer gas look-ups and the critical-message text.
#pragma once

void registriere_gas_kundenfunktionen();
