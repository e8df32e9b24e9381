// Start-up registration of the gas fault list and its list actions.
#pragma once

void registriere_gas_stoerungsliste();
