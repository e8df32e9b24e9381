// Start-up registration of the customer and technical installation pages of the gas fault form.
#pragma once

void registriere_gas_kunden_und_technikseiten();
