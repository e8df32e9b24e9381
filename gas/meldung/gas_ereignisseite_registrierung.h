// Start-up registration of the event page of the gas fault form.
#pragma once

void registriere_gas_ereignisseite();
